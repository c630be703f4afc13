<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Vokaro %1, gebaut mit Qt %2, läuft mit Qt %3.
Copyright 2026 Die Vokaro-Entwickler.

Lizenz: GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later).

Dieses Programm ist freie Software: Du kannst es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach deiner Wahl) jeder neueren Version.

Dieses Programm wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die stillschweigende Gewährleistung der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Einzelheiten stehen in der GNU General Public License: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>Präteritum: %1 · Partizip: %2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>Präteritum: %1 · Partizip II: %2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>Akzeptierte Formen</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Präteritum</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>Zweites Präteritum</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Partizip II</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>Zweites Partizip II</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>dieselbe Form zweimal angegeben</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>deine Eingabe unterscheidet sich nur durch %1</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>Testende</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>Letzte Antwort: %1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Richtige Antwort:</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>Richtig (Präteritum – Partizip):</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>ein Leerzeichen am Anfang</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>Leerzeichen am Anfang</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>ein Leerzeichen im Wort</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>Leerzeichen im Wort</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>ein Leerzeichen am Ende</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>Leerzeichen am Ende</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>Akzeptiert: %1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1 (ein leeres Feld gilt als „-“)</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1; deine Eingabe unterscheidet sich nur durch %2</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>Akzeptiert: %1; leer gelassen zählt dieses Feld noch einmal als die erste Form</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>Akzeptiert: %1; dieses Feld wiederholt die erste Form</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1: %2 unterscheidet sich nur durch %3</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 unterscheidet sich nur durch %2</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 unterscheiden sich nur durch %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>sein Pfad ist länger, als dieses System erlaubt</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>das ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>er lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>Übt Präteritum und Partizip II englischer Verben.
Liest regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg und false.jpg aus dem aktuellen Ordner oder aus FOLDER.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>Liest Verbdateien, Hilfetext und Bilder aus FOLDER.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data braucht einen Ordner.</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>die Verbdateien in %1 können nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>keine der Verbdateien regular.txt, irregular.txt, regular.dat und irregular.dat liegt in diesem Ordner (%1), und in %2 sind keine installiert. Starte Vokaro im Ordner deiner Verbdateien oder gib diesen Ordner mit --data FOLDER an.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1: %2
„%1 --help“ zeigt mehr Informationen.
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>Drücke OK, um den Fehler zu übergehen; dabei können Daten beschädigt werden.
Drücke Abbrechen, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>Noch keine Bewertung</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht gezeigt werden: %2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>Es ist %1 × %2 Pixel groß, mehr als die %3 × %3, die dieses Programm zeigt</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes when Vokaro is started again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Vokaro.</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprache</translation>
    </message>
</context>
<context>
    <name>ListReason</name>
    <message>
        <source>Regular verb</source>
        <translation>Regelmäßiges Verb</translation>
    </message>
    <message>
        <source>Regular and irregular verb</source>
        <translation>Regelmäßiges und unregelmäßiges Verb</translation>
    </message>
    <message>
        <source>Irregular verb</source>
        <translation>Unregelmäßiges Verb</translation>
    </message>
    <message>
        <source>it belongs in the regular verb list</source>
        <translation>es gehört in die Liste der regelmäßigen Verben</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>es gehört nicht in die Liste der regelmäßigen Verben</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>es gehört in die Liste der unregelmäßigen Verben</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>es gehört nicht in die Liste der unregelmäßigen Verben</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>„Auch Verben mit regelmäßiger…“ ist angekreuzt</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>„Auch Verben mit regelmäßiger…“ ist nicht angekreuzt</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1; es wurde dorthin verschoben.</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1; es wurde nicht verschoben.</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>Frage %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>Rot markiert: falsch</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>Gelb markiert: diese Form ist falsch</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>Pink markiert: dieselbe Form zweimal angegeben</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>In Großbuchstaben: hätte verschoben werden müssen</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>In Großbuchstaben: irrtümlich verschoben</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>Fehler üben</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>Gib Präteritum und Partizip II jedes Verbs ein, das du im letzten Test falsch hattest.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>&amp;Fehler üben</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>dein Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>die Datei würde größer, als dieses System ein Programm schreiben lässt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>%1 kann nicht geschrieben werden: der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>dieses System nennt keinen Ordner dafür</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Ist keine normale Datei</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>Sie hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1 wurde von einer neueren Version von Vokaro geschrieben und bleibt für diese unverändert</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>%1 kann nicht gelesen werden: die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>%1 kann weder gelesen noch nach %2 verschoben werden</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>Lernprotokoll</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>Dein Lernprotokoll konnte nicht gelesen werden: es ist beschädigt.

Es wurde aufbewahrt als
%1

und ein neues Protokoll wurde begonnen als
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>Die Tests laufen ohne Protokoll weiter. Vokaro sagt das erst nach dem nächsten Start wieder.</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>Dein Lernprotokoll kann gelesen werden, aber neue Antworten können darin nicht gespeichert werden: %1.

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>Deine Antworten können nicht in deinem Lernprotokoll gespeichert werden: %1.

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>die Sperrdatei %1 ist ein Link, keine normale Datei</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>die Sperrdatei %1 ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>die Sperrdatei %1 ist %2, keine normale Datei</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>die Sperrdatei %1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>ein anderes Programm hält das Protokoll gesperrt (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>Das Verb, das auf Wiederholung wartet, steht nicht in den Verbdateien dieses Ordners. Es bleibt in deinem Protokoll.</numerusform>
            <numerusform>Die %n Verben, die auf Wiederholung warten, stehen nicht in den Verbdateien dieses Ordners. Sie bleiben in deinem Protokoll.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>Kein Verb wartet auf Wiederholung: du hast noch kein Verb falsch beantwortet.</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>Gerade ist kein Verb zur Wiederholung fällig: das nächste, %1, ist am %2 um %3 fällig. Um die Verben der Wiederholung schon vorher zu üben, wähle Einstellungen, Verben, Meine Wiederholung und dann einen Test.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>Die Sprachausgabe ist ausgeschaltet (VOKARO_SPEECH_ENGINE=none).</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>Kein Sprachmodul installiert: installiere das Paket qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>Das Sprachmodul „%1“ ist nicht installiert.</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Das Sprachmodul konnte nicht starten.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Das Sprachmodul konnte nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A screen reader&apos;s name of an answer box: its caption, then the verb asked, as in &quot;Simple past of make&quot;. Not a count.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1: right or wrong?</source>
        <translation>%1: richtig oder falsch?</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Falsch.</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>Präteritum: %1.</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>Partizip II: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>Finde alle regelmäßigen Verben unter: %1.</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>Finde alle unregelmäßigen Verben unter: %1.</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Frage %1 von %2.</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>Hätte verschoben werden müssen: %1.</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>Irrtümlich verschoben: %1.</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>Vokaro kann nicht starten</translation>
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
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>Erfolg der letzten Tests</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>Noch kein Test beendet</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>Vom ältesten zum neuesten: %1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>Regelmäßig oder unregelmäßig</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Zeitformen: Ja/Nein-Test</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>Zeitformen: Konjugationstest</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Zeitformen: Doppelformen-Test</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Fehler wiederholen</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1: %2; akzeptiert: %3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>du hast „%1“ geantwortet</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>du hast „%1“ als richtig beurteilt</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>du hast „%1“ als falsch beurteilt</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>Der Test endete nach %1 von %n Frage: kein passendes Verb mehr übrig</numerusform>
            <numerusform>Der Test endete nach %1 von %n Fragen: kein passendes Verb mehr übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>Alle Fragen des Tests sind beantwortet</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>Starte über das Menü „Test“ einen neuen Test ...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%1 von %2 richtig, %3 %</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>Vorerst gelernt: %n Verb.</numerusform>
            <numerusform>Vorerst gelernt: %n Verben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>Vorerst gelernt: %n Verb.</numerusform>
            <numerusform>Vorerst gelernt: %n Verben.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>Kein Verb ist mehr fällig.</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>Noch fällig: %n Verb.</numerusform>
            <numerusform>Noch fällig: %n Verben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>Noch fällig: %n Verb.</numerusform>
            <numerusform>Noch fällig: %n Verben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: Englische Verben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>Nicht genug Speicher, um „%1“ zu zeigen</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: Englische Verben</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Regelmäßige oder unregelmäßige Verben</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Alle regelmäßigen</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Alle unregelmäßigen</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> Auch Verben mit regelmäßiger und unregelmäßiger Form</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>Alle Verben:</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>Unregelmäßige Verben:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>In die Antwortliste verschieben</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>Zurückschieben</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>Frage %1/%2</translation>
    </message>
    <message>
        <source>Regular verb list:</source>
        <translation>Regelmäßige Verben:</translation>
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
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>Verbordner</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>Beendete Tests, neueste zuerst</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>&amp;Beendete Tests, neueste zuerst:</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>Erfolg der letzten %1 Tests, der älteste links:</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verb</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gefragt</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Präteritum</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Partizip II</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>Die zehn am häufigsten falsch beantworteten Verben</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>Die zehn am häufigsten &amp;falsch beantworteten Verben:</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>Fortschritt &amp;löschen</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>Fortschritt löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>Verben in Wiederholung: %1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>(nicht in den Verbdateien)</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>Alle beendeten Tests und alle zu wiederholenden Verben vergessen?

Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Nächste Wiederholung</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>Verben in Wiederholung, nächste Fälligkeit zuerst</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>Verben in Wiederholung, &amp;nächste Fälligkeit zuerst:</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>Heute fällig: %1, diese Woche: %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>Testbeschreibung</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>Nur unregelmäßige Verben: %1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">Zweites Präteritum</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">Zweites Partizip II</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Fehler wiederholen</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>Zu wenige Verben</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: Englische Verben</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>Zeitformen: Konjugationstest.</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>Finde die Formen von Präteritum und Partizip II zufällig gewählter Verben.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>Infinitiv</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>Präteritum</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>Partizip II</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> Nur unregelmäßige</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>&amp;Regelmäßig oder unregelmäßig</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>Zeitformen: &amp;Ja/Nein-Test</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>Zeitformen: &amp;Konjugationstest</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>Zeitformen: &amp;Doppelformen-Test</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>&amp;Fehler wiederholen</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>Fort&amp;schritt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>Anzahl der &amp;Fragen ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>Anzahl der &amp;Listeneinträge</translation>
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
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>Es kann kein Test beginnen: die Verbtabelle konnte nicht gelesen werden.

Vokaro liest regular.txt, irregular.txt, regular.dat und irregular.dat aus diesem Ordner:
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>Lege die vier Dateien dorthin oder korrigiere die genannte Datei und starte Vokaro neu.</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>Verbdateien</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>Test englischer Verben</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>Über „Vokaro“</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle: Übungen zu englischen Verben.<byte value="xd"/>
Version %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>Frage %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Regelmäßige oder unregelmäßige Verben</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>Finde in einer Liste zufällig gewählter Verben die mit regelmäßigem bzw. unregelmäßigem Präteritum und/oder Partizip II.</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Zeitformen: Ja/Nein-Test</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>Entscheide, ob die gezeigten Formen von Präteritum und Partizip II richtig sind oder nicht.</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>Zeitformen: Konjugationstest</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>Gib Präteritum und Partizip II zufällig gewählter Verben ein.</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Zeitformen: Doppelformen-Test</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>Gib alle Formen von Präteritum und Partizip II der Verben ein, die dafür mehrere Formen haben.</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>In den Listen markierte Verben:</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>Falsch beantwortete Fragen:</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>&amp;Fehler wiederholen (%n fällig)</numerusform>
            <numerusform>&amp;Fehler wiederholen (%n fällig)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>Spricht den Infinitiv, nach der Antwort die akzeptierten Formen: %1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>Gib Präteritum und Partizip II der falsch beantworteten Verben ein, die jetzt fällig sind. Jede richtige Antwort schiebt ein Verb weiter hinaus.</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>Neu in die Dateien eingetragene Verben zählen ab dem nächsten Start von Vokaro: die Verbdateien werden beim Start gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>Nur %n Verb der Tabelle passt zu „%1“, der Test hat aber %2 Fragen.</numerusform>
            <numerusform>Nur %n Verben der Tabelle passen zu „%1“, der Test hat aber %2 Fragen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>Nur %n Verb der Gruppe „%1“ passt zu „%2“, der Test hat aber %3 Fragen.</numerusform>
            <numerusform>Nur %n Verben der Gruppe „%1“ passen zu „%2“, der Test hat aber %3 Fragen.</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>setze die Anzahl der Fragen auf %1 oder weniger (Einstellungen, „Anzahl der Fragen ...“)</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>entferne das Häkchen bei „Nur unregelmäßige“</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>wähle eine andere Gruppe (Einstellungen, „Verben“)</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1 und wähle dann den Test noch einmal.</translation>
    </message>
    <message>
        <source>, or </source>
        <translation> oder </translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>Jede Liste des Listentests enthält %n Verb, die Verbtabelle hat aber nur %1.</numerusform>
            <numerusform>Jede Liste des Listentests enthält %n verschiedene Verben, die Verbtabelle hat aber nur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>Wähle weniger Listeneinträge (Einstellungen, „Anzahl der Listeneinträge“) und dann den Test noch einmal.</translation>
    </message>
</context>
<context>
    <name>VerbsMenu</name>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Verben</translation>
    </message>
    <message>
        <source>&amp;All verbs</source>
        <translation>&amp;Alle Verben</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>&amp;Keine Änderung: cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>&amp;Präteritum = Partizip: keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>&amp;Vokalwechsel i, a, u: sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>Partizip auf -n oder -&amp;en: break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>Meine &amp;Wiederholung</translation>
    </message>
</context>
</TS>
