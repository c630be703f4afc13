<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Vokaro %1, zbudowany z Qt %2, działa z Qt %3.
Copyright 2026 Twórcy Vokaro.

Licencja: GNU General Public License, wersja 3 lub późniejsza (GPL-3.0-or-later).

Ten program jest wolnym oprogramowaniem: możesz go rozpowszechniać i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU (GNU General Public License) opublikowanej przez Free Software Foundation, w wersji 3 tej licencji lub (według twojego wyboru) dowolnej późniejszej.

Ten program jest rozpowszechniany w nadziei, że będzie użyteczny, ale BEZ JAKIEJKOLWIEK GWARANCJI; nawet bez domyślnej gwarancji PRZYDATNOŚCI HANDLOWEJ albo PRZYDATNOŚCI DO OKREŚLONYCH ZASTOSOWAŃ. Szczegóły w GNU General Public License: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>Past: %1 · Participle: %2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>Past Simple: %1 · Past Participle: %2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>Akceptowane formy</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Past Simple</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>Druga forma Past Simple</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Past Participle</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>Druga forma Past Participle</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>ta sama forma podana dwa razy</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>twój wpis różni się tylko %1</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>Koniec testu</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>Ostatnia odpowiedź: %1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Poprawna odpowiedź:</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>Odpowiedź (Past – Participle):</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>spacją na początku</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>spacjami na początku</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>spacją w środku słowa</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>spacjami w środku słowa</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>spacją na końcu</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>spacjami na końcu</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>wielkimi literami</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>małymi literami</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation> i </translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>Akceptowane: %1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1 (puste pole liczy się jako „-”)</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1; twój wpis różni się tylko %2</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>Akceptowane: %1; puste pole liczy się znów jako pierwsza forma</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>Akceptowane: %1; to pole powtarza pierwszą formę</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1: %2 różni się tylko %3</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 różni się tylko %2</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 różnią się tylko %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>jego ścieżka jest dłuższa, niż pozwala ten system</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>nie ma takiego folderu</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>to plik, nie folder</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>nie można do niego wejść</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>Ćwiczy formy Past Simple i Past Participle angielskich czasowników.
Czyta regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg i false.jpg z bieżącego folderu albo z FOLDER.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>Czyta pliki czasowników, tekst pomocy i obrazki z FOLDER.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data wymaga folderu.</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>nie można odczytać plików czasowników z %1: %2.</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>żadnego z plików czasowników regular.txt, irregular.txt, regular.dat i irregular.dat nie ma w tym folderze (%1), a w %2 nie ma ich zainstalowanego zestawu. Uruchom Vokaro w folderze swoich plików czasowników albo wskaż ten folder przez --data FOLDER.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1: %2
Więcej informacji: „%1 --help”.
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>Naciśnij OK, aby zignorować błąd i zaryzykować uszkodzenie danych.
Naciśnij Przerwij, aby zakończyć program.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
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
        <translation>Jeszcze bez oceny</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Nie można pokazać obrazka „%1”: %2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>Ma %1 na %2 pikseli, więcej niż %3 na %3, które pokazuje ten program</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The language changes when Vokaro is started again.</source>
        <translation>Język zmieni się przy następnym uruchomieniu Vokaro.</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Język</translation>
    </message>
</context>
<context>
    <name>ListReason</name>
    <message>
        <source>Regular verb</source>
        <translation>Czasownik regularny</translation>
    </message>
    <message>
        <source>Regular and irregular verb</source>
        <translation>Czasownik regularny i nieregularny</translation>
    </message>
    <message>
        <source>Irregular verb</source>
        <translation>Czasownik nieregularny</translation>
    </message>
    <message>
        <source>it belongs in the regular verb list</source>
        <translation>należy do listy czasowników regularnych</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>nie należy do listy czasowników regularnych</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>należy do listy czasowników nieregularnych</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>nie należy do listy czasowników nieregularnych</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1, więc %2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>„Uwzględnij czasowniki z obiema…” jest zaznaczone</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>„Uwzględnij czasowniki z obiema…” nie jest zaznaczone</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1; został tam przeniesiony.</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1; został pominięty.</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>Pytanie %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>Na czerwono: źle</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>Na żółto: ta forma jest błędna</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>Na różowo: ta sama forma podana dwa razy</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>Wielkimi literami: należało przenieść</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>Wielkimi literami: przeniesiony przez pomyłkę</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>Ćwicz błędy</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>Wpisz formy Past Simple i Past Participle każdego czasownika z błędem w ostatnim teście.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>Ć&amp;wicz błędy</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>twój limit miejsca na dysku jest wyczerpany</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>plik byłby większy, niż ten system pozwala zapisać programowi</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>nie można zapisać %1: jego folder jest tylko do odczytu</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>ten system nie wskazuje dla niego folderu</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>nie można utworzyć jego folderu %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>Zmienił się podczas odczytu</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1 został zapisany przez nowszą wersję Vokaro i pozostaje dla niej bez zmian</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>nie można odczytać %1: jest uszkodzony</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>nie można odczytać %1 ani przenieść go do %2</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>Dziennik nauki</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>Nie udało się odczytać twojego dziennika nauki: jest uszkodzony.

Zachowano go jako
%1

i rozpoczęto nowy dziennik jako
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>Testy działają dalej bez niego. Vokaro nie powie tego ponownie aż do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>Twój dziennik nauki można odczytać, ale nie można w nim zapisywać nowych odpowiedzi: %1.

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>Nie można zapisać twoich odpowiedzi w dzienniku nauki: %1.

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>folderem</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>kolejką FIFO (potokiem nazwanym)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzeniem</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdem</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>plik blokady %1 jest dowiązaniem, nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>plik blokady %1 jest folderem, nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>nie można utworzyć pliku blokady %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>plik blokady %1 jest %2, nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>nie można zablokować pliku blokady %1: %2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>inny program trzyma dziennik zablokowany (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>%n czasownik czekający na powtórkę nie występuje w plikach czasowników tego folderu. Zostaje w twoim dzienniku.</numerusform>
            <numerusform>%n czasowniki czekające na powtórkę nie występują w plikach czasowników tego folderu. Zostają w twoim dzienniku.</numerusform>
            <numerusform>%n czasowników czekających na powtórkę nie występuje w plikach czasowników tego folderu. Zostają w twoim dzienniku.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>Żaden czasownik nie czeka na powtórkę: nie było jeszcze żadnego błędu.</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>Teraz żaden czasownik nie czeka na powtórkę: następny, %1, będzie do powtórki %2 o %3. Aby ćwiczyć czasowniki z powtórki wcześniej, wybierz Ustawienia, Czasowniki, Moja powtórka, a potem test.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>Synteza mowy jest wyłączona (VOKARO_SPEECH_ENGINE=none).</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>Brak silnika syntezy mowy: zainstaluj pakiet qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>Silnik syntezy mowy „%1” nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Nie udało się uruchomić silnika syntezy mowy.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Nie udało się uruchomić silnika syntezy mowy: %1</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A screen reader&apos;s name of an answer box: its caption, then the verb asked, as in &quot;Simple past of make&quot;. Not a count.</extracomment>
        <translation>%1 czasownika %2</translation>
    </message>
    <message>
        <source>%1: right or wrong?</source>
        <translation>%1: dobrze czy źle?</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Dobrze.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Źle.</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>Past Simple: %1.</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>Past Participle: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>Znajdź wszystkie czasowniki regularne wśród: %1.</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>Znajdź wszystkie czasowniki nieregularne wśród: %1.</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Pytanie %1 z %2.</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>Należało przenieść: %1.</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>Przeniesiony przez pomyłkę: %1.</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>Nie można uruchomić Vokaro</translation>
    </message>
</context>
<context>
    <name>StepCaptions</name>
    <message>
        <source>Start</source>
        <extracomment>The main button before a test: starts it. About 10 letters fit.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button while a question waits: judges the typed answer. About 10 letters fit.</extracomment>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>Wyniki ostatnich testów</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>Jeszcze żaden test nie został ukończony</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>Od najstarszego do najnowszego: %1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>Test: regularne/nieregularne</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Formy: test tak/nie</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>Formy: test odmiany</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Formy: test form podwójnych</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Powtórka błędów</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>(puste)</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1: %2; akceptowane: %3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>odpowiedź: „%1”</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>ocena „%1”: poprawne</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>ocena „%1”: błędne</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>Test skończył się po %1 z %n pytania: nie został żaden pasujący czasownik</numerusform>
            <numerusform>Test skończył się po %1 z %n pytań: nie został żaden pasujący czasownik</numerusform>
            <numerusform>Test skończył się po %1 z %n pytań: nie został żaden pasujący czasownik</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>Wszystkie pytania testu zostały zadane</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>Aby zacząć nowy test, użyj pozycji menu „Test”...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%1 z %2 dobrze, %3 %</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>Opanowane na razie: %n czasownik.</numerusform>
            <numerusform>Opanowane na razie: %n czasowniki.</numerusform>
            <numerusform>Opanowane na razie: %n czasowników.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>Opanowane na razie: %n czasownik.</numerusform>
            <numerusform>Opanowane na razie: %n czasowniki.</numerusform>
            <numerusform>Opanowane na razie: %n czasowników.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>Żaden czasownik nie czeka już na powtórkę.</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>Nadal do powtórki: %n czasownik.</numerusform>
            <numerusform>Nadal do powtórki: %n czasowniki.</numerusform>
            <numerusform>Nadal do powtórki: %n czasowników.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>Nadal do powtórki: %n czasownik.</numerusform>
            <numerusform>Nadal do powtórki: %n czasowniki.</numerusform>
            <numerusform>Nadal do powtórki: %n czasowników.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Nie można otworzyć pliku „%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: angielskie czasowniki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>Za mało pamięci, aby pokazać „%1”</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: angielskie czasowniki</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Test czasowników regularnych/nieregularnych</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Znajdź regularne</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Znajdź nieregularne</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> Uwzględnij czasowniki z obiema odmianami</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>Lista wszystkich czasowników:</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>Lista nieregularnych:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>Przenieś na listę odpowiedzi</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>Przenieś z powrotem</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>Pytanie %1/%2</translation>
    </message>
    <message>
        <source>Regular verb list:</source>
        <translation>Lista regularnych:</translation>
    </message>
</context>
<context>
    <name>TfProgress</name>
    <message>
        <source>Test %1</source>
        <translation>Test %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>Folder czasowników</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>Ukończone testy, od najnowszego</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>&amp;Ukończone testy, od najnowszego:</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>Wyniki ostatnich testów (%1), najstarszy po lewej:</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Czasownik</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Pytany</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Past Simple</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Past Participle</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>Dziesięć najczęściej mylonych czasowników</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>Dziesięć najczęściej &amp;mylonych czasowników:</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>&amp;Wyczyść postępy</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>Wyczyść postępy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>Czasowniki w powtórce: %1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>(nie ma w plikach czasowników)</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>Zapomnieć wszystkie ukończone testy i wszystkie czasowniki do powtórki?

Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Następna powtórka</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>Czasowniki w powtórce, najbliższe najpierw</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>Czasowniki w powtórce, &amp;najbliższe najpierw:</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>Do powtórki dziś: %1, w tym tygodniu: %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>teraz</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>Opis testu</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>Tylko nieregularne: %1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">Druga forma Past Simple</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">Druga forma Past Participle</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Powtórka błędów</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>folder, nie plik</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>Za mało czasowników</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: angielskie czasowniki</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>Formy: test odmiany.</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>Znajdź formy Past Simple i Past Participle losowo wybranych czasowników.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>Bezokolicznik</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>Past Simple</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>Past Participle</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> Tylko nieregularne</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>Ocena:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>Poprawne</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>Błędne</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>Test: &amp;regularne/nieregularne</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>Formy: test &amp;tak/nie</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>Formy: test &amp;odmiany</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>Formy: test form po&amp;dwójnych</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>Powtórka &amp;błędów</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>Postę&amp;py</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>Liczba &amp;pytań ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>Liczba &amp;elementów listy</translation>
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
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>Nie można zacząć testu: nie udało się odczytać tabeli czasowników.

Vokaro czyta regular.txt, irregular.txt, regular.dat i irregular.dat z tego folderu:
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>Umieść tam cztery pliki albo popraw plik wskazany w błędzie i uruchom Vokaro ponownie.</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>Pliki czasowników</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>Test angielskich czasowników</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Liczba pytań</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>O programie „Vokaro”</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle: generator ćwiczeń z angielskich czasowników.<byte value="xd"/>
Wersja %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>Pytanie %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Test czasowników regularnych/nieregularnych</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>Na liście losowo wybranych czasowników znajdź te, które mają regularną/nieregularną formę Past Simple i/lub Past Participle.</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Formy: test tak/nie</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>Zdecyduj, czy pokazane formy Past Simple i Past Participle czasowników są poprawne, czy nie.</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>Formy: test odmiany</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>Wpisz formy Past Simple i Past Participle losowo wybranych czasowników.</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Formy: test form podwójnych</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>Wpisz wszystkie możliwe formy Past Simple i Past Participle czasowników, które mają ich po kilka.</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>Czasowniki zaznaczone na listach:</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>Pytania z błędem:</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>Powtórka &amp;błędów (%n do powtórki)</numerusform>
            <numerusform>Powtórka &amp;błędów (%n do powtórki)</numerusform>
            <numerusform>Powtórka &amp;błędów (%n do powtórki)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>Wymów bezokolicznik, a po odpowiedzi akceptowane formy: %1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Wymów</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Wymów</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>Wpisz formy Past Simple i Past Participle czasowników z błędem, które są teraz do powtórki. Każda dobra odpowiedź odsuwa czasownik na dłużej.</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>Czasowniki dopisane do plików liczą się od następnego uruchomienia Vokaro: pliki czasowników są czytane przy starcie.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>Tylko %n czasownik z tabeli pasuje do testu „%1”, a liczba pytań testu to %2.</numerusform>
            <numerusform>Tylko %n czasowniki z tabeli pasują do testu „%1”, a liczba pytań testu to %2.</numerusform>
            <numerusform>Tylko %n czasowników z tabeli pasuje do testu „%1”, a liczba pytań testu to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>Tylko %n czasownik z grupy „%1” pasuje do testu „%2”, a liczba pytań testu to %3.</numerusform>
            <numerusform>Tylko %n czasowniki z grupy „%1” pasują do testu „%2”, a liczba pytań testu to %3.</numerusform>
            <numerusform>Tylko %n czasowników z grupy „%1” pasuje do testu „%2”, a liczba pytań testu to %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>ustaw liczbę pytań na %1 lub mniej (Ustawienia, „Liczba pytań ...”)</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>odznacz „Tylko nieregularne”</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>wybierz inną grupę (Ustawienia, „Czasowniki”)</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1, a potem wybierz test ponownie.</translation>
    </message>
    <message>
        <source>, or </source>
        <translation> albo </translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>Każda lista testu z listą zawiera %n czasownik, a tabela czasowników ma tylko %1.</numerusform>
            <numerusform>Każda lista testu z listą zawiera %n różne czasowniki, a tabela czasowników ma tylko %1.</numerusform>
            <numerusform>Każda lista testu z listą zawiera %n różnych czasowników, a tabela czasowników ma tylko %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>Wybierz mniej elementów listy (Ustawienia, „Liczba elementów listy”), a potem wybierz test ponownie.</translation>
    </message>
</context>
<context>
    <name>VerbsMenu</name>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Czasowniki</translation>
    </message>
    <message>
        <source>&amp;All verbs</source>
        <translation>&amp;Wszystkie czasowniki</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>&amp;Bez zmian: cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>&amp;Past Simple = Past Participle: keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>&amp;Zmiana samogłoski i, a, u: sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>Past Participle na -n lub -&amp;en: break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>Moja powtó&amp;rka</translation>
    </message>
</context>
</TS>
