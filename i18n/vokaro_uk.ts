<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>About</name>
    <message>
        <source>Vokaro %1, built with Qt %2, running on Qt %3.
Copyright 2026 The Vokaro developers.

Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).

This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html
</source>
        <extracomment>The licence&apos;s notice is usually left in English, as the licence itself is.</extracomment>
        <translation>Vokaro %1, зібрано з Qt %2, працює на Qt %3.
Copyright 2026 The Vokaro developers.

Ліцензія: GNU General Public License, версія 3 або пізніша (GPL-3.0-or-later).

This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>мин.: %1 · дієприкм.: %2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>минулий час: %1 · дієприкметник: %2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>Прийнятні форми</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Минулий час</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>Друга форма минулого часу</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Дієприкметник</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>Другий дієприкметник</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>та сама форма двічі</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>ваш запис відрізняється лише %1</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>Кінець тесту</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>Остання відповідь: %1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Правильна відповідь:</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>Правильно (мин. – дієприкм.):</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>пробілом на початку</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>пробілами на початку</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>пробілом усередині слова</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>пробілами всередині слова</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>пробілом у кінці</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>пробілами в кінці</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>великими літерами</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>малими літерами</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation> і </translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>Прийнятні форми: %1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1 (порожнє поле вважається «-»)</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1; ваш запис відрізняється лише %2</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>Прийнятні форми: %1; порожнє поле знову вважається першою формою</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>Прийнятні форми: %1; це поле повторює першу форму</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1: %2 відрізняється лише %3</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 відрізняється лише %2</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 відрізняються лише %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>його шлях довший, ніж дозволяє ця система</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>такої теки немає</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>це файл, а не тека</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>до неї неможливо увійти</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>Тренує минулий час (Past Simple) і дієприкметник (Past Participle) англійських
дієслів. Читає regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg і false.jpg з поточної теки або з FOLDER.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показує цю довідку.</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>Читати файли дієслів, довідку та зображення з FOLDER.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data потребує теки.</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>неможливо прочитати файли дієслів з %1: %2.</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>жодного з файлів дієслів regular.txt, irregular.txt, regular.dat і irregular.dat немає в цій теці (%1), і в %2 немає встановленого набору. Запустіть Vokaro в теці ваших файлів дієслів або вкажіть цю теку через --data FOLDER.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1: %2
Докладніше: «%1 --help».
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>Натисніть OK, щоб знехтувати помилкою і ризикувати пошкодженням даних.
Натисніть «Перервати», щоб завершити програму.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>Gloss</name>
    <message>
        <source>%1 — %2</source>
        <extracomment>A verb and its meaning in the learner&apos;s language, beside the question: &quot;make — machen&quot;.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>How a screen reader names the verb asked with its meaning: &quot;make (machen)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Image</name>
    <message>
        <source>No verdict yet</source>
        <extracomment>What a screen reader says for the verdict picture before a verdict.</extracomment>
        <translation>Оцінки ще немає</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Неможливо показати зображення «%1»: %2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>Має розмір %1 на %2 пікселів, більше за %3 на %3, які показує ця програма</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неправильно</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The language changes when Vokaro is started again.</source>
        <translation>Мова зміниться після перезапуску Vokaro.</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Мова</translation>
    </message>
</context>
<context>
    <name>ListReason</name>
    <message>
        <source>Regular verb</source>
        <translation>Правильне дієслово</translation>
    </message>
    <message>
        <source>Regular and irregular verb</source>
        <translation>Правильне і неправильне дієслово</translation>
    </message>
    <message>
        <source>Irregular verb</source>
        <translation>Неправильне дієслово</translation>
    </message>
    <message>
        <source>it belongs in the regular verb list</source>
        <translation>воно належить до списку правильних дієслів</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>воно не належить до списку правильних дієслів</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>воно належить до списку неправильних дієслів</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>воно не належить до списку неправильних дієслів</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1, тож %2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>«Також дієслова з…» позначено</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>«Також дієслова з…» не позначено</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1; його було перенесено туди.</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1; його не було перенесено.</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>Питання %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>Позначено червоним: неправильно</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>Позначено жовтим: ця форма неправильна</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>Позначено пурпуровим: та сама форма двічі</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>Великими літерами: треба було перенести</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>Великими літерами: перенесено помилково</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>Тренувати помилки</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>Введіть форму минулого часу і дієприкметник кожного дієслова, у якому ви помилилися в останньому тесті.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>&amp;Тренувати помилки</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>вашу дискову квоту вичерпано</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>файл став би більшим, ніж ця система дозволяє записати програмі</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступний лише для читання</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>%1 неможливо записати: теку можна лише читати</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>ця система не вказує для нього теки</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>неможливо створити його теку %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 неможливо записати: %2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Не є звичайним файлом</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>Він змінився під час читання</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 неможливо прочитати: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1 записано новішою версією Vokaro, тож його залишено без змін для неї</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>%1 неможливо прочитати: його пошкоджено</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>%1 неможливо ні прочитати, ні перенести до %2</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>Журнал навчання</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>Ваш журнал навчання не вдалося прочитати: його пошкоджено.

Його збережено як
%1

і розпочато новий журнал
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>Тести тривають без нього. Vokaro не повідомлятиме про це до наступного запуску.</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>Ваш журнал навчання можна прочитати, але нові відповіді не можна в ньому зберегти: %1.

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>Ваші відповіді не можна зберегти в журналі навчання: %1.

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>тека</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO (іменований канал)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>пристрій</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>файл блокування %1 — посилання, а не звичайний файл</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>файл блокування %1 — тека, а не звичайний файл</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>файл блокування %1 неможливо створити: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>файл блокування %1 — %2, а не звичайний файл</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>файл блокування %1 неможливо заблокувати: %2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>інша програма тримає журнал заблокованим (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>%n дієслово, що чекає на повторення, відсутнє у файлах дієслів цієї теки. Воно залишається у вашому журналі.</numerusform>
            <numerusform>%n дієслова, що чекають на повторення, відсутні у файлах дієслів цієї теки. Вони залишаються у вашому журналі.</numerusform>
            <numerusform>%n дієслів, що чекають на повторення, відсутні у файлах дієслів цієї теки. Вони залишаються у вашому журналі.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>Жодне дієслово не чекає на повторення: ви ще не помилилися в жодному дієслові.</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>Зараз жодне дієслово не на черзі до повторення: наступне, %1, буде на черзі %2 о %3. Щоб повторити дієслова раніше, виберіть Налаштування, Дієслова, Моє повторення, а потім тест.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>Озвучення вимкнено (VOKARO_SPEECH_ENGINE=none).</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>Не встановлено жодного рушія мовлення: встановіть пакет qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>Рушій мовлення «%1» не встановлено.</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Не вдалося запустити рушій мовлення.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Не вдалося запустити рушій мовлення: %1</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A screen reader&apos;s name of an answer box: its caption, then the verb asked, as in &quot;Simple past of make&quot;. Not a count.</extracomment>
        <translation>%1 дієслова %2</translation>
    </message>
    <message>
        <source>%1: right or wrong?</source>
        <translation>%1: правильно чи ні?</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Правильно.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Неправильно.</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>Минулий час: %1.</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>Дієприкметник: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>Знайдіть усі правильні дієслова серед: %1.</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>Знайдіть усі неправильні дієслова серед: %1.</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Питання %1 з %2.</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>Треба було перенести: %1.</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>Перенесено помилково: %1.</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>Vokaro не може запуститися</translation>
    </message>
</context>
<context>
    <name>StepCaptions</name>
    <message>
        <source>Start</source>
        <extracomment>The main button before a test: starts it. About 10 letters fit.</extracomment>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button while a question waits: judges the typed answer. About 10 letters fit.</extracomment>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>Далі</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>Успіх останніх тестів</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>Ще жодного завершеного тесту</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>Від найстарішого до найновішого: %1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>Правильні чи неправильні</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Часи: тест так/ні</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>Часи: тест на дієвідмінювання</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Часи: тест на подвійні форми</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Повторення помилок</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>(порожньо)</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1: %2; прийнятні форми: %3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>ви відповіли «%1»</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>ви оцінили «%1» як правильне</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>ви оцінили «%1» як неправильне</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>Тест завершився після %1 з %n питання: не залишилося відповідних дієслів</numerusform>
            <numerusform>Тест завершився після %1 з %n питань: не залишилося відповідних дієслів</numerusform>
            <numerusform>Тест завершився після %1 з %n питань: не залишилося відповідних дієслів</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>Усі питання тесту пройдено</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>Щоб почати новий тест, скористайтеся меню «Тест»...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%1 з %2 правильно, %3 %</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>Поки що вивчено: %n дієслово.</numerusform>
            <numerusform>Поки що вивчено: %n дієслова.</numerusform>
            <numerusform>Поки що вивчено: %n дієслів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>Поки що вивчено: %n дієслово.</numerusform>
            <numerusform>Поки що вивчено: %n дієслова.</numerusform>
            <numerusform>Поки що вивчено: %n дієслів.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>На черзі більше немає дієслів.</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>Ще на черзі: %n дієслово.</numerusform>
            <numerusform>Ще на черзі: %n дієслова.</numerusform>
            <numerusform>Ще на черзі: %n дієслів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>Ще на черзі: %n дієслово.</numerusform>
            <numerusform>Ще на черзі: %n дієслова.</numerusform>
            <numerusform>Ще на черзі: %n дієслів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Неможливо відкрити файл «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: англійські дієслова</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст довідки</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>Недостатньо пам&apos;яті, щоб показати «%1»</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: англійські дієслова</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Правильні чи неправильні дієслова</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Усі правильні</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Усі неправильні</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> Також дієслова з правильною і неправильною формою</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>Питання</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>Усі дієслова:</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>Неправильні дієслова:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>Перенести до списку відповідей</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>Перенести назад</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>Питання %1/%2</translation>
    </message>
    <message>
        <source>Regular verb list:</source>
        <translation>Правильні дієслова:</translation>
    </message>
</context>
<context>
    <name>TfProgress</name>
    <message>
        <source>Test %1</source>
        <translation>Тест %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогрес</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата і час</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успіх</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>Тека дієслів</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>Завершені тести, новіші вгорі</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>&amp;Завершені тести, новіші вгорі:</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>Успіх останніх %1 тестів, найстаріший ліворуч:</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Дієслово</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Запитано</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Минулий час</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Дієприкметник</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>Десять дієслів з найбільшою кількістю помилок</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>Десять дієслів з найбільшою кількістю &amp;помилок:</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>&amp;Очистити прогрес</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>Очистити прогрес</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>Дієслів на повторенні: %1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>(немає у файлах дієслів)</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>Забути всі завершені тести і всі дієслова для повторення?

Це неможливо скасувати.</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Наступне повторення</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>Дієслова на повторенні, найближчі вгорі</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>Дієслова на повторенні, &amp;найближчі вгорі:</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>На черзі сьогодні: %1, цього тижня: %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>зараз</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>Опис тесту</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>Лише неправильні дієслова: %1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">Друга форма минулого часу</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">Другий дієприкметник</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Повторення помилок</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>відсутній</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>тека, а не файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>неможливо прочитати</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>Замало дієслів</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: англійські дієслова</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>Часи: тест на дієвідмінювання.</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>Знайдіть форми минулого часу (Past Simple) і дієприкметника (Past Participle) випадково вибраних дієслів.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>Інфінітив</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>Минулий час</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>Дієприкметник</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> Лише неправильні</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>Оцінка:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>Вірно</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>Успіх</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>Вірно</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>Хибно</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Тест</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>&amp;Правильні чи неправильні</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>Часи: тест &amp;так/ні</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>Часи: тест на &amp;дієвідмінювання</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>Часи: тест на подвійні &amp;форми</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>Повторення по&amp;милок</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>П&amp;рогрес</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ихід</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>Кількість &amp;питань ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>Кількість &amp;елементів списку</translation>
    </message>
    <message>
        <source>&amp;5</source>
        <translation>&amp;5</translation>
    </message>
    <message>
        <source>1&amp;0</source>
        <translation>1&amp;0</translation>
    </message>
    <message>
        <source>&amp;15</source>
        <translation>&amp;15</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>Жоден тест не можна почати: таблицю дієслів не вдалося прочитати.

Vokaro читає regular.txt, irregular.txt, regular.dat і irregular.dat з цієї теки:
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>Покладіть туди чотири файли або виправте той, що названо в помилці, і запустіть Vokaro знову.</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>Файли дієслів</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>Тест англійських дієслів</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Кількість питань</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>Про «Vokaro»</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle: вправи з англійських дієслів.<byte value="xd"/>
Версія %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>Питання %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Правильні чи неправильні дієслова</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>У списку випадково вибраних дієслів знайдіть ті, що мають правильну/неправильну форму минулого часу та/або дієприкметника.</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Часи: тест так/ні</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>Визначте, чи правильні показані форми минулого часу і дієприкметника дієслів.</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>Часи: тест на дієвідмінювання</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>Введіть форму минулого часу і дієприкметник випадково вибраних дієслів.</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Часи: тест на подвійні форми</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>Введіть усі можливі форми минулого часу і дієприкметника дієслів, що мають для них кілька форм.</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>Дієслова, позначені в списках:</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>Питання з помилками:</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>Повторення по&amp;милок (на черзі: %n)</numerusform>
            <numerusform>Повторення по&amp;милок (на черзі: %n)</numerusform>
            <numerusform>Повторення по&amp;милок (на черзі: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>Озвучити інфінітив, а після відповіді — прийнятні форми: %1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Озвучити</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Озвучити</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>Введіть форму минулого часу і дієприкметник дієслів із помилками, що зараз на черзі. Кожна правильна відповідь відкладає дієслово на довше.</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>Дієслова, додані до файлів даних, враховуються з наступного запуску Vokaro: файли дієслів читаються під час запуску.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>Лише %n дієслово таблиці підходить для «%1», але кількість питань у ньому — %2.</numerusform>
            <numerusform>Лише %n дієслова таблиці підходять для «%1», але кількість питань у ньому — %2.</numerusform>
            <numerusform>Лише %n дієслів таблиці підходять для «%1», але кількість питань у ньому — %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>Лише %n дієслово групи «%1» підходить для «%2», але кількість питань у ньому — %3.</numerusform>
            <numerusform>Лише %n дієслова групи «%1» підходять для «%2», але кількість питань у ньому — %3.</numerusform>
            <numerusform>Лише %n дієслів групи «%1» підходять для «%2», але кількість питань у ньому — %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>встановіть кількість питань %1 або менше (Налаштування, «Кількість питань ...»)</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>зніміть позначку «Лише неправильні»</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>виберіть іншу групу (Налаштування, «Дієслова»)</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1, а потім виберіть тест знову.</translation>
    </message>
    <message>
        <source>, or </source>
        <translation> або </translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>Кожен список тесту зі списками містить %n дієслово, але в таблиці дієслів лише %1.</numerusform>
            <numerusform>Кожен список тесту зі списками містить %n різні дієслова, але в таблиці дієслів лише %1.</numerusform>
            <numerusform>Кожен список тесту зі списками містить %n різних дієслів, але в таблиці дієслів лише %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>Виберіть менше елементів списку (Налаштування, «Кількість елементів списку»), а потім виберіть тест знову.</translation>
    </message>
</context>
<context>
    <name>VerbsMenu</name>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Дієслова</translation>
    </message>
    <message>
        <source>&amp;All verbs</source>
        <translation>&amp;Усі дієслова</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>&amp;Без змін: cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>&amp;Минулий час = дієприкметник: keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>&amp;Чергування i, a, u: sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>Дієприкметник на -n або -&amp;en: break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>Моє &amp;повторення</translation>
    </message>
</context>
</TS>
