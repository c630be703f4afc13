<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Vokaro %1, собран с Qt %2, работает с Qt %3.
Copyright 2026 Разработчики Vokaro.

Лицензия: GNU General Public License версии 3 или более поздней (GPL-3.0-or-later).

Эта программа является свободным программным обеспечением: вы можете распространять и/или изменять её на условиях Стандартной общественной лицензии GNU (GNU General Public License), опубликованной Free Software Foundation, версии 3 лицензии или (по вашему выбору) любой более поздней версии.

Эта программа распространяется в надежде, что она будет полезной, но БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ; даже без подразумеваемой гарантии ТОВАРНОЙ ПРИГОДНОСТИ или ПРИГОДНОСТИ ДЛЯ ОПРЕДЕЛЁННОЙ ЦЕЛИ. Подробнее см. GNU General Public License: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>прошедшее: %1 · причастие: %2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>простое прошедшее: %1 · причастие прошедшего времени: %2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>Принимаемые формы</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Простое прошедшее время</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>Вторая форма простого прошедшего</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Причастие прошедшего времени</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>Вторая форма причастия</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>одна и та же форма введена дважды</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>ваш ввод отличается только %1</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>Конец теста</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>Последний ответ: %1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Правильный ответ:</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>Ответ (прошедшее – причастие):</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>пробелом в начале</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>пробелами в начале</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>пробелом внутри слова</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>пробелами внутри слова</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>пробелом в конце</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>пробелами в конце</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>заглавными буквами</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>строчными буквами</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation> и </translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>Принимается: %1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1 (пустое поле считается как «-»)</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1; ваш ввод отличается только %2</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>Принимается: %1; пустое поле снова считается первой формой</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>Принимается: %1; это поле повторяет первую форму</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1: %2 отличается только %3</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 отличается только %2</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 отличаются только %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>его путь длиннее, чем допускает эта система</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>такой папки нет</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>это файл, а не папка</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>в неё нельзя войти</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>Тренирует простое прошедшее время и причастие прошедшего времени английских
глаголов. Читает regular.txt, irregular.txt, regular.dat, irregular.dat,
help.txt, correct.jpg и false.jpg из текущей папки или из FOLDER.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>Читать файлы глаголов, текст справки и картинки из FOLDER.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data требует папку.</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>не удаётся прочитать файлы глаголов из %1: %2.</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>ни одного из файлов глаголов regular.txt, irregular.txt, regular.dat и irregular.dat нет в этой папке (%1), и в %2 нет их установленного набора. Запустите Vokaro в папке ваших файлов глаголов или укажите эту папку через --data FOLDER.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1: %2
Подробнее: «%1 --help».
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>Нажмите OK, чтобы пропустить ошибку с риском повредить данные.
Нажмите «Прервать», чтобы завершить программу.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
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
        <translation>Оценки пока нет</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Не удаётся показать картинку «%1»: %2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>Она размером %1 на %2 пикселей, больше, чем %3 на %3, которые показывает эта программа</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>Верно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неверно</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language changes when Vokaro is started again.</source>
        <translation>Язык сменится при следующем запуске Vokaro.</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Язык</translation>
    </message>
</context>
<context>
    <name>ListReason</name>
    <message>
        <source>Regular verb</source>
        <translation>Правильный глагол</translation>
    </message>
    <message>
        <source>Regular and irregular verb</source>
        <translation>Правильный и неправильный глагол</translation>
    </message>
    <message>
        <source>Irregular verb</source>
        <translation>Неправильный глагол</translation>
    </message>
    <message>
        <source>it belongs in the regular verb list</source>
        <translation>он относится к списку правильных глаголов</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>он не относится к списку правильных глаголов</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>он относится к списку неправильных глаголов</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>он не относится к списку неправильных глаголов</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1, поэтому %2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>«Включать глаголы с обоими…» отмечено</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>«Включать глаголы с обоими…» не отмечено</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1; он был туда перемещён.</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1; он был пропущен.</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>Вопрос %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>Красным: неверно</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>Жёлтым: эта форма неверна</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>Розовым: одна и та же форма введена дважды</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>Заглавными: надо было переместить</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>Заглавными: перемещён по ошибке</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>Работа над ошибками</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>Введите простое прошедшее время и причастие каждого глагола, в котором была ошибка в последнем тесте.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>&amp;Работа над ошибками</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>ваша дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>файл стал бы больше, чем эта система позволяет записать программе</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>не удаётся записать %1: его папка доступна только для чтения</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>эта система не указывает для него папку</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>не удаётся создать его папку %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>Он изменился во время чтения</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1 записан более новой версией Vokaro и остаётся для неё без изменений</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>не удаётся прочитать %1: он повреждён</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>не удаётся ни прочитать %1, ни переместить его в %2</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>Журнал обучения</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>Ваш журнал обучения не удалось прочитать: он повреждён.

Он сохранён как
%1

и начат новый журнал
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>Тесты продолжаются без него. Vokaro не скажет этого снова до следующего запуска.</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>Ваш журнал обучения можно прочитать, но новые ответы в нём сохранить нельзя: %1.

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>Ваши ответы нельзя сохранить в журнале обучения: %1.

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>папка</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO (именованный канал)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>файл блокировки %1 — ссылка, а не обычный файл</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>файл блокировки %1 — папка, а не обычный файл</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>не удаётся создать файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>файл блокировки %1 — %2, а не обычный файл</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>не удаётся заблокировать файл блокировки %1: %2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>другая программа держит журнал заблокированным (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>%n глагол, ожидающий повторения, отсутствует в файлах глаголов этой папки. Он остаётся в вашем журнале.</numerusform>
            <numerusform>%n глагола, ожидающих повторения, отсутствуют в файлах глаголов этой папки. Они остаются в вашем журнале.</numerusform>
            <numerusform>%n глаголов, ожидающих повторения, отсутствуют в файлах глаголов этой папки. Они остаются в вашем журнале.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>Ни один глагол не ждёт повторения: ошибок ещё не было.</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>Сейчас повторять нечего: следующий глагол, %1, пора будет повторить %2 в %3. Чтобы повторить глаголы раньше, выберите Настройки, Глаголы, Моё повторение, а затем тест.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>Синтез речи отключён (VOKARO_SPEECH_ENGINE=none).</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>Синтезатор речи не установлен: установите пакет qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>Синтезатор речи «%1» не установлен.</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Не удалось запустить синтезатор речи.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Не удалось запустить синтезатор речи: %1</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A screen reader&apos;s name of an answer box: its caption, then the verb asked, as in &quot;Simple past of make&quot;. Not a count.</extracomment>
        <translation>%1 глагола %2</translation>
    </message>
    <message>
        <source>%1: right or wrong?</source>
        <translation>%1: верно или неверно?</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Верно.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Неверно.</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>Простое прошедшее: %1.</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>Причастие: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>Найдите все правильные глаголы среди: %1.</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>Найдите все неправильные глаголы среди: %1.</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Вопрос %1 из %2.</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>Надо было переместить: %1.</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>Перемещён по ошибке: %1.</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>Не удаётся запустить Vokaro</translation>
    </message>
</context>
<context>
    <name>StepCaptions</name>
    <message>
        <source>Start</source>
        <extracomment>The main button before a test: starts it. About 10 letters fit.</extracomment>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button while a question waits: judges the typed answer. About 10 letters fit.</extracomment>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>Успех последних тестов</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>Ещё ни один тест не закончен</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>От старых к новым: %1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>Тест «Правильные/неправильные»</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Формы: тест «да/нет»</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>Формы: тест на спряжение</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Формы: тест на варианты форм</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Повторение ошибок</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1: %2; принимается: %3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>ваш ответ: «%1»</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>вы сочли «%1» верным</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>вы сочли «%1» неверным</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>Тест закончился после %1 из %n вопроса: подходящих глаголов не осталось</numerusform>
            <numerusform>Тест закончился после %1 из %n вопросов: подходящих глаголов не осталось</numerusform>
            <numerusform>Тест закончился после %1 из %n вопросов: подходящих глаголов не осталось</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>Все вопросы теста пройдены</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>Чтобы начать новый тест, выберите его в меню «Тест»...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%1 из %2 верно, %3 %</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>Пока выучено: %n глагол.</numerusform>
            <numerusform>Пока выучено: %n глагола.</numerusform>
            <numerusform>Пока выучено: %n глаголов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>Пока выучено: %n глагол.</numerusform>
            <numerusform>Пока выучено: %n глагола.</numerusform>
            <numerusform>Пока выучено: %n глаголов.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>Больше ни один глагол не ждёт повторения.</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>Осталось повторить: %n глагол.</numerusform>
            <numerusform>Осталось повторить: %n глагола.</numerusform>
            <numerusform>Осталось повторить: %n глаголов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>Осталось повторить: %n глагол.</numerusform>
            <numerusform>Осталось повторить: %n глагола.</numerusform>
            <numerusform>Осталось повторить: %n глаголов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Не удаётся открыть файл «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: английские глаголы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>Недостаточно памяти, чтобы показать «%1»</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: английские глаголы</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Тест: правильные/неправильные глаголы</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Найти правильные</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Найти неправильные</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> Включать глаголы с обоими типами спряжения</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>Все глаголы:</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>Неправильные глаголы:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>Переместить в список ответов</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>Вернуть обратно</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>Вопрос %1/%2</translation>
    </message>
    <message>
        <source>Regular verb list:</source>
        <translation>Правильные глаголы:</translation>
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
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успех</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>Папка глаголов</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>Законченные тесты, новые сверху</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>&amp;Законченные тесты, новые сверху:</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>Успех последних тестов (%1), самый старый слева:</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Глагол</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Ошибок</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Спрошено</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Прошедшее</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Причастие</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>Десять глаголов с наибольшим числом ошибок</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>Десять глаголов с наибольшим числом &amp;ошибок:</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>О&amp;чистить прогресс</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>Очистить прогресс</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>Глаголов на повторении: %1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>(нет в файлах глаголов)</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>Забыть все законченные тесты и все глаголы для повторения?

Это нельзя отменить.</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Когда повторить</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>Глаголы на повторении, ближайшие сверху</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>Глаголы на повторении, &amp;ближайшие сверху:</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>Повторить сегодня: %1, на этой неделе: %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>сейчас</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>Описание теста</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>Только неправильные глаголы: %1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">Вторая форма простого прошедшего</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">Вторая форма причастия</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Повторение ошибок</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>папка, а не файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>не читается</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>Слишком мало глаголов</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: английские глаголы</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>Формы: тест на спряжение.</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>Найдите формы простого прошедшего времени и причастия прошедшего времени случайно выбранных глаголов.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>Инфинитив</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>Прошедшее</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>Причастие</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> Неправильные</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>Оценка:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>Верно</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>Успех</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>Верно</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Тест</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>Тест «&amp;Правильные/неправильные»</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>Формы: тест «&amp;да/нет»</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>Формы: тест на &amp;спряжение</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>Формы: тест на &amp;варианты форм</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>Повторение &amp;ошибок</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>П&amp;рогресс</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>Число &amp;вопросов ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>Число &amp;элементов списка</translation>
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
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>Тест не может начаться: таблицу глаголов не удалось прочитать.

Vokaro читает regular.txt, irregular.txt, regular.dat и irregular.dat из этой папки:
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>Положите туда четыре файла или исправьте файл, названный в ошибке, и запустите Vokaro снова.</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>Файлы глаголов</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>Тест английских глаголов</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Число вопросов</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>О программе «Vokaro»</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle: генератор упражнений по английским глаголам.<byte value="xd"/>
Версия %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>Вопрос %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Тест: правильные/неправильные глаголы</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>В списке случайно выбранных глаголов найдите те, у которых простое прошедшее время и/или причастие прошедшего времени образуется правильно/неправильно.</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Формы: тест «да/нет»</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>Выберите, верны ли показанные формы простого прошедшего времени и причастия прошедшего времени глаголов.</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>Формы: тест на спряжение</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>Введите формы простого прошедшего времени и причастия прошедшего времени случайно выбранных глаголов.</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Формы: тест на варианты форм</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>Введите все возможные формы простого прошедшего времени и причастия прошедшего времени глаголов, у которых их несколько.</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>Глаголы, отмеченные в списках:</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>Вопросы с ошибками:</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>Повторение &amp;ошибок (пора: %n)</numerusform>
            <numerusform>Повторение &amp;ошибок (пора: %n)</numerusform>
            <numerusform>Повторение &amp;ошибок (пора: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>Произнести инфинитив, а после ответа — принимаемые формы: %1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Произнести</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>Прои&amp;знести</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>Введите простое прошедшее время и причастие глаголов с ошибками, которые пора повторить. Каждый верный ответ отодвигает срок.</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>Глаголы, добавленные в файлы, учитываются со следующего запуска Vokaro: файлы глаголов читаются при запуске.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>Только %n глагол таблицы подходит для теста «%1», а вопросов в нём: %2.</numerusform>
            <numerusform>Только %n глагола таблицы подходят для теста «%1», а вопросов в нём: %2.</numerusform>
            <numerusform>Только %n глаголов таблицы подходят для теста «%1», а вопросов в нём: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>Только %n глагол группы «%1» подходит для теста «%2», а вопросов в нём: %3.</numerusform>
            <numerusform>Только %n глагола группы «%1» подходят для теста «%2», а вопросов в нём: %3.</numerusform>
            <numerusform>Только %n глаголов группы «%1» подходят для теста «%2», а вопросов в нём: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>установите число вопросов %1 или меньше (Настройки, «Число вопросов ...»)</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>снимите отметку «Неправильные»</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>выберите другую группу (Настройки, «Глаголы»)</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1, затем снова выберите тест.</translation>
    </message>
    <message>
        <source>, or </source>
        <translation> или </translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>Каждый список в тесте со списками содержит %n глагол, а в таблице глаголов только %1.</numerusform>
            <numerusform>Каждый список в тесте со списками содержит %n разных глагола, а в таблице глаголов только %1.</numerusform>
            <numerusform>Каждый список в тесте со списками содержит %n разных глаголов, а в таблице глаголов только %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>Выберите меньше элементов списка (Настройки, «Число элементов списка»), затем снова выберите тест.</translation>
    </message>
</context>
<context>
    <name>VerbsMenu</name>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Глаголы</translation>
    </message>
    <message>
        <source>&amp;All verbs</source>
        <translation>&amp;Все глаголы</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>&amp;Без изменений: cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>&amp;Прошедшее = причастие: keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>&amp;Смена гласной i, a, u: sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>Причастие на -n или -&amp;en: break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>Моё повто&amp;рение</translation>
    </message>
</context>
</TS>
