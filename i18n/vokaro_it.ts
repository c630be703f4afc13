<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Vokaro %1, compilato con Qt %2, in esecuzione con Qt %3.
Copyright 2026 Gli sviluppatori di Vokaro.

Licenza: GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).

Questo programma è software libero: puoi ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, nella versione 3 della licenza o (a tua scelta) in una qualsiasi versione successiva.

Questo programma è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA; senza neppure la garanzia implicita di COMMERCIABILITÀ o di IDONEITÀ PER UN PARTICOLARE SCOPO. Per maggiori dettagli vedi la GNU General Public License: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>passato: %1 · participio: %2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>passato semplice: %1 · participio passato: %2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>Forme accettate</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Passato semplice</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>Secondo passato semplice</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Participio passato</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>Secondo participio passato</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>la stessa forma data due volte</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>il tuo inserimento differisce solo per %1</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>Fine del test</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>Ultima risposta: %1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Risposta giusta:</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>Risposta (passato – participio):</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>uno spazio all&apos;inizio</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>spazi all&apos;inizio</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>uno spazio dentro la parola</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>spazi dentro la parola</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>uno spazio alla fine</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>spazi alla fine</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>lettere maiuscole</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>lettere minuscole</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation> e </translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>Accettate: %1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1 (una casella vuota vale come “-”)</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1; il tuo inserimento differisce solo per %2</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>Accettate: %1; se resta vuota, questa casella vale di nuovo come la prima forma</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>Accettate: %1; questa casella ripete la prima forma</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1: %2 differisce solo per %3</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 differisce solo per %2</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 differiscono solo per %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>il suo percorso è più lungo di quanto questo sistema consenta</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>è un file, non una cartella</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>non vi si può accedere</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>Esercita il passato semplice e il participio passato dei verbi inglesi.
Legge regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg e false.jpg dalla cartella corrente o da FOLDER.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>Legge i file dei verbi, il testo di aiuto e le immagini da FOLDER.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argomento inatteso “%1”.</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data richiede una cartella.</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>impossibile leggere i file dei verbi da %1: %2.</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>nessuno dei file dei verbi regular.txt, irregular.txt, regular.dat e irregular.dat si trova in questa cartella (%1), e in %2 non ne è installata una serie. Avvia Vokaro nella cartella dei tuoi file dei verbi, oppure indica quella cartella con --data FOLDER.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1: %2
Prova “%1 --help” per maggiori informazioni.
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>Premi OK per ignorare l&apos;errore, a rischio di danneggiare i dati.
Premi Interrompi per terminare il programma.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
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
        <translation>Ancora nessun giudizio</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Impossibile mostrare l&apos;immagine “%1”: %2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>È di %1 per %2 pixel, più dei %3 per %3 che questo programma mostra</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>Giusto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliato</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language changes when Vokaro is started again.</source>
        <translation>La lingua cambia al prossimo avvio di Vokaro.</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Lingua</translation>
    </message>
</context>
<context>
    <name>ListReason</name>
    <message>
        <source>Regular verb</source>
        <translation>Verbo regolare</translation>
    </message>
    <message>
        <source>Regular and irregular verb</source>
        <translation>Verbo regolare e irregolare</translation>
    </message>
    <message>
        <source>Irregular verb</source>
        <translation>Verbo irregolare</translation>
    </message>
    <message>
        <source>it belongs in the regular verb list</source>
        <translation>va nella lista dei verbi regolari</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>non va nella lista dei verbi regolari</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>va nella lista dei verbi irregolari</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>non va nella lista dei verbi irregolari</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1, quindi %2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>“Includi i verbi sia regolari…” è spuntato</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>“Includi i verbi sia regolari…” non è spuntato</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1; è stato spostato lì.</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1; è stato lasciato fuori.</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>Domanda %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>Segnato in rosso: sbagliato</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>Segnato in giallo: questa forma è sbagliata</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>Segnato in fucsia: la stessa forma data due volte</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>In maiuscolo: andava spostato</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>In maiuscolo: spostato per errore</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>Esercitati sugli errori</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>Inserisci il passato semplice e il participio passato di ogni verbo sbagliato nell&apos;ultimo test.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>Eserci&amp;tati sugli errori</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>la tua quota disco è esaurita</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>il file sarebbe più grande di quanto questo sistema permetta a un programma di scrivere</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è in sola lettura</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>impossibile scrivere %1: la sua cartella è in sola lettura</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>questo sistema non indica alcuna cartella per esso</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>impossibile creare la sua cartella %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>È cambiato durante la lettura</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1 è stato scritto da una versione più recente di Vokaro e resta com&apos;è per quella</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>impossibile leggere %1: è danneggiato</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>impossibile leggere %1, né spostarlo in %2</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>Registro di apprendimento</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>Non è stato possibile leggere il tuo registro di apprendimento: è danneggiato.

È stato conservato come
%1

e un nuovo registro è stato iniziato come
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>I test continuano senza di esso. Vokaro non lo ripeterà fino al prossimo avvio.</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>Il tuo registro di apprendimento si può leggere, ma non vi si possono salvare nuove risposte: %1.

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>Le tue risposte non possono essere salvate nel registro di apprendimento: %1.

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>una FIFO (pipe con nome)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>non un file regolare</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>il file di blocco %1 è un collegamento, non un file regolare</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>il file di blocco %1 è una cartella, non un file regolare</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>impossibile creare il file di blocco %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>il file di blocco %1 è %2, non un file regolare</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>impossibile bloccare il file di blocco %1: %2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>un altro programma tiene bloccato il registro (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>Il verbo in attesa di ripasso non è nei file dei verbi di questa cartella. Resta nel tuo registro.</numerusform>
            <numerusform>Gli %n verbi in attesa di ripasso non sono nei file dei verbi di questa cartella. Restano nel tuo registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>Nessun verbo in attesa di ripasso: non hai ancora sbagliato nessun verbo.</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>Nessun verbo è da ripassare adesso: il prossimo, %1, sarà da ripassare il %2 alle %3. Per esercitarti prima sui verbi del ripasso, scegli Impostazioni, Verbi, Il mio ripasso e poi un test.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>La sintesi vocale è disattivata (VOKARO_SPEECH_ENGINE=none).</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>Nessun motore di sintesi vocale installato: installa il pacchetto qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>Il motore di sintesi vocale “%1” non è installato.</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Il motore di sintesi vocale non si è avviato.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Il motore di sintesi vocale non si è avviato: %1</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A screen reader&apos;s name of an answer box: its caption, then the verb asked, as in &quot;Simple past of make&quot;. Not a count.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1: right or wrong?</source>
        <translation>%1: giusto o sbagliato?</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Giusto.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Sbagliato.</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>Passato semplice: %1.</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>Participio passato: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>Trova tutti i verbi regolari tra: %1.</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>Trova tutti i verbi irregolari tra: %1.</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Domanda %1 di %2.</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>Andava spostato: %1.</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>Spostato per errore: %1.</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>Impossibile avviare Vokaro</translation>
    </message>
</context>
<context>
    <name>StepCaptions</name>
    <message>
        <source>Start</source>
        <extracomment>The main button before a test: starts it. About 10 letters fit.</extracomment>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button while a question waits: judges the typed answer. About 10 letters fit.</extracomment>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>Risultati degli ultimi test</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>Nessun test ancora concluso</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>Dal più vecchio al più recente: %1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>Test regolari/irregolari</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Tempi: test sì/no</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>Tempi: test di coniugazione</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Tempi: test delle forme alternative</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Ripasso degli errori</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>(vuota)</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1: %2; accettate: %3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>hai risposto “%1”</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>hai giudicato “%1” giusto</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>hai giudicato “%1” sbagliato</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>Il test è finito dopo %1 di %n domanda: non resta alcun verbo adatto</numerusform>
            <numerusform>Il test è finito dopo %1 di %n domande: non resta alcun verbo adatto</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>Tutte le domande del test sono state fatte</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>Usa le voci del menu “Test” per iniziarne uno nuovo...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%1 giuste su %2, %3 %</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>Imparato per ora: %n verbo.</numerusform>
            <numerusform>Imparati per ora: %n verbi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>Imparato per ora: %n verbo.</numerusform>
            <numerusform>Imparati per ora: %n verbi.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>Nessun verbo resta da ripassare.</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>Ancora da ripassare: %n verbo.</numerusform>
            <numerusform>Ancora da ripassare: %n verbi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>Ancora da ripassare: %n verbo.</numerusform>
            <numerusform>Ancora da ripassare: %n verbi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Impossibile aprire il file “%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: verbi inglesi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo di aiuto</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>Memoria insufficiente per mostrare “%1”</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: verbi inglesi</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Test verbi regolari/irregolari</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Trova i verbi regolari</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Trova i verbi irregolari</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> Includi i verbi sia regolari sia irregolari</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>Lista di tutti i verbi:</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>Lista dei verbi irregolari:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>Sposta nella lista delle risposte</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>Riporta indietro</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>Domanda %1/%2</translation>
    </message>
    <message>
        <source>Regular verb list:</source>
        <translation>Lista dei verbi regolari:</translation>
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
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>Cartella dei verbi</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>Test conclusi, dal più recente</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>&amp;Test conclusi, dal più recente:</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>Risultato degli ultimi %1 test, il più vecchio a sinistra:</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verbo</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Chiesto</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Passato semplice</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Participio passato</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>I dieci verbi più sbagliati</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>I dieci verbi più &amp;sbagliati:</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>Ca&amp;ncella i progressi</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>Cancella i progressi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>Verbi in ripasso: %1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>(non nei file dei verbi)</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>Dimenticare tutti i test conclusi e tutti i verbi da ripassare?

L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Prossimo ripasso</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>Verbi in ripasso, prima i più vicini</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>Verbi in ripasso, &amp;prima i più vicini:</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>Da ripassare oggi: %1, questa settimana: %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>Descrizione del test</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>Solo verbi irregolari: %1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">Secondo passato semplice</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">Secondo participio passato</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Ripasso degli errori</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>mancante</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>una cartella, non un file</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>Troppo pochi verbi</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: verbi inglesi</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>Tempi: test di coniugazione.</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>Trova le forme del passato semplice e del participio passato di verbi scelti a caso.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>Infinito</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>Passato</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>Participio</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> Solo verbi irregolari</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>Giusto</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>Sbagliato</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>Test &amp;regolari/irregolari</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>Tempi: test &amp;sì/no</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>Tempi: test di &amp;coniugazione</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>Tempi: test delle forme &amp;alternative</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>Ripasso degli &amp;errori</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progressi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esc&amp;i</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>Numero di &amp;domande ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>Numero di &amp;elementi della lista</translation>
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
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>Nessun test può iniziare: non è stato possibile leggere la tabella dei verbi.

Vokaro legge regular.txt, irregular.txt, regular.dat e irregular.dat da questa cartella:
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>Metti lì i quattro file, oppure correggi quello indicato dall&apos;errore, e riavvia Vokaro.</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>File dei verbi</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>Test sui verbi inglesi</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Numero di domande</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>Informazioni su “Vokaro”</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle: generatore di esercizi sui verbi inglesi.<byte value="xd"/>
Versione %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>Domanda %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Test verbi regolari/irregolari</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>In una lista di verbi scelti a caso, trova quelli che hanno il passato semplice e/o il participio passato regolare/irregolare.</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Tempi: test sì/no</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>Scegli se le forme mostrate del passato semplice e del participio passato dei verbi sono giuste o no.</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>Tempi: test di coniugazione</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>Inserisci le forme del passato semplice e del participio passato di verbi scelti a caso.</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Tempi: test delle forme alternative</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>Inserisci tutte le forme possibili del passato semplice e del participio passato dei verbi che ne hanno più di una.</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>Verbi segnati nelle liste:</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>Domande sbagliate:</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>Ripasso degli &amp;errori (%n da fare)</numerusform>
            <numerusform>Ripasso degli &amp;errori (%n da fare)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>Pronuncia l&apos;infinito e, dopo la risposta, le forme accettate: %1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Pronuncia</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>Pro&amp;nuncia</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>Inserisci il passato semplice e il participio passato dei verbi sbagliati da ripassare ora. Ogni risposta giusta rimanda un verbo più a lungo.</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>I verbi aggiunti ai file valgono dal prossimo avvio di Vokaro: i file dei verbi vengono letti all&apos;avvio.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>Solo %n verbo della tabella è adatto al “%1”, ma il test ha %2 domande.</numerusform>
            <numerusform>Solo %n verbi della tabella sono adatti al “%1”, ma il test ha %2 domande.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>Solo %n verbo del gruppo “%1” è adatto al “%2”, ma il test ha %3 domande.</numerusform>
            <numerusform>Solo %n verbi del gruppo “%1” sono adatti al “%2”, ma il test ha %3 domande.</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>imposta il numero di domande a %1 o meno (Impostazioni, “Numero di domande ...”)</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>togli la spunta da “Solo verbi irregolari”</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>scegli un altro gruppo (Impostazioni, “Verbi”)</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1, poi scegli di nuovo il test.</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, oppure </translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>Ogni lista del test a liste contiene %n verbo, ma la tabella dei verbi ne ha solo %1.</numerusform>
            <numerusform>Ogni lista del test a liste contiene %n verbi diversi, ma la tabella dei verbi ne ha solo %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>Scegli meno elementi della lista (Impostazioni, “Numero di elementi della lista”), poi scegli di nuovo il test.</translation>
    </message>
</context>
<context>
    <name>VerbsMenu</name>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Verbi</translation>
    </message>
    <message>
        <source>&amp;All verbs</source>
        <translation>&amp;Tutti i verbi</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>&amp;Nessun cambiamento: cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>&amp;Passato = participio: keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>&amp;Cambio di vocale i, a, u: sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>Participio in -n o -&amp;en: break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>Il mio &amp;ripasso</translation>
    </message>
</context>
</TS>
