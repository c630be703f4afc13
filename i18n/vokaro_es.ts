<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Vokaro %1, compilado con Qt %2, funcionando con Qt %3.
Copyright 2026 Los desarrolladores de Vokaro.

Licencia: GNU General Public License, versión 3 o posterior (GPL-3.0-or-later).

Este programa es software libre: puedes redistribuirlo y/o modificarlo según los términos de la GNU General Public License publicada por la Free Software Foundation, ya sea la versión 3 de la licencia o (a tu elección) cualquier versión posterior.

Este programa se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA; ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN FIN DETERMINADO. Consulta la GNU General Public License para más detalles: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>pasado: %1 · participio: %2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>pasado simple: %1 · participio pasado: %2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>Formas aceptadas</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Pasado simple</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>Segundo pasado simple</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Participio pasado</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>Segundo participio pasado</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>la misma forma dos veces</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>tu respuesta solo difiere en %1</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>Fin de la prueba</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>Última respuesta: %1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Respuesta correcta:</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>Correcta (pasado – participio):</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>un espacio al principio</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>espacios al principio</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>un espacio dentro de la palabra</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>espacios dentro de la palabra</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>un espacio al final</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>espacios al final</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>mayúsculas</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation> y </translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>Formas aceptadas: %1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1 (una casilla vacía cuenta como «-»)</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1; tu respuesta solo difiere en %2</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>Formas aceptadas: %1; si la dejas vacía, esta casilla cuenta otra vez como la primera forma</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>Formas aceptadas: %1; esta casilla repite la primera forma</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1: %2 solo difiere en %3</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 solo difiere en %2</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 solo difieren en %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>su ruta es más larga de lo que permite este sistema</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>esa carpeta no existe</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>no se puede acceder a ella</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>Practica el pasado simple y el participio pasado de los verbos ingleses.
Lee regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg y false.jpg de la carpeta actual o de FOLDER.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>Lee los archivos de verbos, la ayuda y las imágenes de FOLDER.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data necesita una carpeta.</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>no se pueden leer los archivos de verbos de %1: %2.</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>ninguno de los archivos de verbos regular.txt, irregular.txt, regular.dat e irregular.dat está en esta carpeta (%1), y no hay ningún juego instalado en %2. Inicia Vokaro en la carpeta de tus archivos de verbos o indica esa carpeta con --data FOLDER.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1: %2
Prueba «%1 --help» para más información.
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>Pulsa Aceptar para ignorar el error, con riesgo de dañar los datos.
Pulsa Interrumpir para terminar el programa.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <translation>Aún no hay veredicto</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>No se puede mostrar la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>Mide %1 × %2 píxeles, más que los %3 × %3 que muestra este programa</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language changes when Vokaro is started again.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Vokaro.</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
</context>
<context>
    <name>ListReason</name>
    <message>
        <source>Regular verb</source>
        <translation>Verbo regular</translation>
    </message>
    <message>
        <source>Regular and irregular verb</source>
        <translation>Verbo regular e irregular</translation>
    </message>
    <message>
        <source>Irregular verb</source>
        <translation>Verbo irregular</translation>
    </message>
    <message>
        <source>it belongs in the regular verb list</source>
        <translation>va en la lista de verbos regulares</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>no va en la lista de verbos regulares</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>va en la lista de verbos irregulares</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>no va en la lista de verbos irregulares</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1, así que %2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>«Incluir verbos con…» está marcada</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>«Incluir verbos con…» no está marcada</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1; se movió allí.</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1; se dejó fuera.</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>Pregunta %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>En rojo: incorrecto</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>En amarillo: esta forma es incorrecta</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>En fucsia: la misma forma dos veces</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>En mayúsculas: había que moverlo</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>En mayúsculas: movido por error</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>Practicar errores</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>Escribe el pasado simple y el participio pasado de cada verbo que fallaste en la última prueba.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>&amp;Practicar errores</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>tu cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>el archivo sería más grande de lo que este sistema deja escribir a un programa</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>no se puede escribir %1: su carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>este sistema no indica ninguna carpeta para él</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>no se puede crear su carpeta %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>Cambió mientras se leía</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1 lo escribió una versión más reciente de Vokaro y se deja tal cual para ella</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>no se puede leer %1: está dañado</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>no se puede leer %1 ni apartarlo como %2</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>Historial de aprendizaje</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>No se pudo leer tu historial de aprendizaje: está dañado.

Se ha guardado como
%1

y se ha empezado un historial nuevo como
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>Las pruebas continúan sin él. Vokaro no volverá a avisar hasta que se inicie de nuevo.</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>Tu historial de aprendizaje se puede leer, pero no se pueden guardar en él respuestas nuevas: %1.

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>Tus respuestas no se pueden guardar en tu historial de aprendizaje: %1.

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tubería con nombre)</translation>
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
        <translation>no un archivo normal</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>el archivo de bloqueo %1 es un enlace, no un archivo normal</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>el archivo de bloqueo %1 es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>no se puede crear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>el archivo de bloqueo %1 es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>no se puede bloquear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>otro programa mantiene bloqueado el historial (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>El verbo que espera repaso no está en los archivos de verbos de esta carpeta. Se queda en tu historial.</numerusform>
            <numerusform>Los %n verbos que esperan repaso no están en los archivos de verbos de esta carpeta. Se quedan en tu historial.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>Ningún verbo espera repaso: aún no has fallado ningún verbo.</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>Ahora no hay ningún verbo pendiente de repaso: el próximo, %1, estará pendiente el %2 a las %3. Para practicar antes los verbos del repaso, elige Opciones, Verbos, Mi repaso y luego una prueba.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>La voz está desactivada (VOKARO_SPEECH_ENGINE=none).</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>No hay ningún motor de voz instalado: instala el paquete qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>El motor de voz «%1» no está instalado.</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>El motor de voz no pudo arrancar.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>El motor de voz no pudo arrancar: %1</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A screen reader&apos;s name of an answer box: its caption, then the verb asked, as in &quot;Simple past of make&quot;. Not a count.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1: right or wrong?</source>
        <translation>%1: ¿correcto o incorrecto?</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Incorrecto.</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>Pasado simple: %1.</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>Participio pasado: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>Encuentra todos los verbos regulares entre: %1.</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>Encuentra todos los verbos irregulares entre: %1.</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Pregunta %1 de %2.</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>Había que moverlos: %1.</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>Movidos por error: %1.</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>Vokaro no puede iniciarse</translation>
    </message>
</context>
<context>
    <name>StepCaptions</name>
    <message>
        <source>Start</source>
        <extracomment>The main button before a test: starts it. About 10 letters fit.</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button while a question waits: judges the typed answer. About 10 letters fit.</extracomment>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>Éxito de las últimas pruebas</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>Aún no hay pruebas terminadas</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>De la más antigua a la más reciente: %1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>Prueba regular/irregular</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Tiempos: prueba sí/no</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>Tiempos: prueba de conjugación</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Tiempos: prueba de formas dobles</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Repasar errores</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1: %2; formas aceptadas: %3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>respondiste «%1»</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>diste «%1» por correcto</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>diste «%1» por incorrecto</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>La prueba terminó tras %1 de %n pregunta: no queda ningún verbo que sirva</numerusform>
            <numerusform>La prueba terminó tras %1 de %n preguntas: no queda ningún verbo que sirva</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>Se han respondido todas las preguntas de la prueba</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>Usa el menú «Prueba» para empezar una nueva...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%1 de %2 correctas, %3 %</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>Aprendido por ahora: %n verbo.</numerusform>
            <numerusform>Aprendidos por ahora: %n verbos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>Aprendido por ahora: %n verbo.</numerusform>
            <numerusform>Aprendidos por ahora: %n verbos.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>Ya no queda ningún verbo pendiente.</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>Aún pendiente: %n verbo.</numerusform>
            <numerusform>Aún pendientes: %n verbos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>Aún pendiente: %n verbo.</numerusform>
            <numerusform>Aún pendientes: %n verbos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>No se puede abrir el archivo «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: verbos ingleses</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>No hay memoria suficiente para mostrar «%1»</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: verbos ingleses</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Prueba de verbos regulares/irregulares</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Todos los regulares</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Todos los irregulares</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> Incluir verbos con conjugación regular e irregular</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>Todos los verbos:</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>Verbos irregulares:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>Mover a la lista de respuestas</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>Pregunta %1/%2</translation>
    </message>
    <message>
        <source>Regular verb list:</source>
        <translation>Verbos regulares:</translation>
    </message>
</context>
<context>
    <name>TfProgress</name>
    <message>
        <source>Test %1</source>
        <translation>Prueba %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>Carpeta de verbos</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>Pruebas terminadas, la más reciente primero</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>&amp;Pruebas terminadas, la más reciente primero:</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>Éxito de las últimas %1 pruebas, la más antigua a la izquierda:</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verbo</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Pasado simple</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Participio pasado</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>Los diez verbos más fallados</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>Los diez verbos más &amp;fallados:</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>&amp;Borrar el progreso</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>Borrar el progreso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>Verbos en repaso: %1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>(no está en los archivos de verbos)</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>¿Olvidar todas las pruebas terminadas y todos los verbos por repasar?

Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Próximo repaso</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>Verbos en repaso, el siguiente pendiente primero</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>Verbos en repaso, el &amp;siguiente pendiente primero:</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>Pendientes hoy: %1, esta semana: %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>Descripción de la prueba</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>Solo verbos irregulares: %1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">Segundo pasado simple</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">Segundo participio pasado</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Repasar errores</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>falta</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>No hay bastantes verbos</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: verbos ingleses</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>Tiempos: prueba de conjugación.</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>Encuentra la forma conjugada del pasado simple (pretérito) y del participio pasado de verbos elegidos al azar.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>Infinitivo</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>Pasado simple</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>Participio</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> Solo irregulares</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>Falladas</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prueba</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>Prueba &amp;regular/irregular</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>Tiempos: prueba &amp;sí/no</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>Tiempos: prueba de &amp;conjugación</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>Tiempos: prueba de formas &amp;dobles</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>Repasar &amp;errores</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>Pro&amp;greso</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>S&amp;alir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>Número de &amp;preguntas ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>Número de elementos de la &amp;lista</translation>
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
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>No se puede empezar ninguna prueba: no se pudo leer la tabla de verbos.

Vokaro lee regular.txt, irregular.txt, regular.dat e irregular.dat de esta carpeta:
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>Pon allí los cuatro archivos, o corrige el que indica el error, y vuelve a iniciar Vokaro.</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>Archivos de verbos</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>Prueba de verbos ingleses</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>Acerca de «Vokaro»</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle: generador de ejercicios de verbos ingleses.<byte value="xd"/>
Versión %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>Pregunta %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Prueba de verbos regulares/irregulares</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>En una lista de verbos elegidos al azar, encuentra los que tienen el pasado simple y/o el participio pasado regular/irregular.</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Tiempos: prueba sí/no</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>Indica si las formas mostradas del pasado simple y del participio pasado de cada verbo son correctas o no.</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>Tiempos: prueba de conjugación</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>Escribe la forma conjugada del pasado simple y del participio pasado de verbos elegidos al azar.</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Tiempos: prueba de formas dobles</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>Escribe todas las formas posibles del pasado simple y del participio pasado de los verbos que tienen varias conjugaciones en estos tiempos.</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>Verbos marcados en las listas:</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>Preguntas falladas:</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>Repasar &amp;errores (%n pendiente)</numerusform>
            <numerusform>Repasar &amp;errores (%n pendientes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>Pronuncia el infinitivo y, tras la respuesta, las formas aceptadas: %1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Pronunciar</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>Pro&amp;nunciar</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>Escribe el pasado simple y el participio pasado de los verbos fallados que están pendientes. Cada acierto aplaza más un verbo.</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>Los verbos añadidos a los archivos de datos cuentan a partir del próximo inicio de Vokaro: los archivos de verbos se leen al iniciarse.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>Solo %n verbo de la tabla sirve para «%1», pero la prueba tiene %2 preguntas.</numerusform>
            <numerusform>Solo %n verbos de la tabla sirven para «%1», pero la prueba tiene %2 preguntas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>Solo %n verbo del grupo «%1» sirve para «%2», pero la prueba tiene %3 preguntas.</numerusform>
            <numerusform>Solo %n verbos del grupo «%1» sirven para «%2», pero la prueba tiene %3 preguntas.</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>pon el número de preguntas en %1 o menos (Opciones, «Número de preguntas ...»)</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>desmarca «Solo irregulares»</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>elige otro grupo (Opciones, «Verbos»)</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1 y vuelve a elegir la prueba.</translation>
    </message>
    <message>
        <source>, or </source>
        <translation> o </translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>Cada lista de la prueba de listas tiene %n verbo, pero la tabla de verbos solo tiene %1.</numerusform>
            <numerusform>Cada lista de la prueba de listas tiene %n verbos distintos, pero la tabla de verbos solo tiene %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>Elige menos elementos de lista (Opciones, «Número de elementos de la lista») y vuelve a elegir la prueba.</translation>
    </message>
</context>
<context>
    <name>VerbsMenu</name>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Verbos</translation>
    </message>
    <message>
        <source>&amp;All verbs</source>
        <translation>&amp;Todos los verbos</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>&amp;Sin cambio: cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>&amp;Pasado = participio: keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>&amp;Cambio de vocal i, a, u: sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>Participio en -n o -&amp;en: break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>&amp;Mi repaso</translation>
    </message>
</context>
</TS>
