<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Vokaro %1, compilé avec Qt %2, fonctionnant avec Qt %3.
Copyright 2026 Les développeurs de Vokaro.

Licence&#xa0;: GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later).

Ce programme est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la GNU General Public License telle que publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure.

Ce programme est distribué dans l&apos;espoir qu&apos;il sera utile, mais SANS AUCUNE GARANTIE&#xa0;; sans même la garantie implicite de QUALITÉ MARCHANDE ou d&apos;ADÉQUATION À UN USAGE PARTICULIER. Voir la GNU General Public License pour plus de détails&#xa0;: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>prétérit&#xa0;: %1 · participe&#xa0;: %2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>prétérit&#xa0;: %1 · participe passé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>Formes acceptées</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Prétérit</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>Second prétérit</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Participe passé</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>Second participe passé</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>la même forme donnée deux fois</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>votre saisie ne diffère que par %1</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>Fin du test</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>Dernière réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Bonne réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>Corrigé (prétérit – participe)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>un espace au début</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>des espaces au début</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>un espace dans le mot</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>des espaces dans le mot</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>un espace à la fin</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>des espaces à la fin</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>des majuscules</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>des minuscules</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>Formes acceptées&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1 (une case vide vaut «&#xa0;-&#xa0;»)</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1&#xa0;; votre saisie ne diffère que par %2</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>Formes acceptées&#xa0;: %1&#xa0;; laissée vide, cette case reprend la première forme</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>Formes acceptées&#xa0;: %1&#xa0;; cette case répète la première forme</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1&#xa0;: %2 ne diffère que par %3</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 ne diffère que par %2</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 ne diffèrent que par %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>son chemin est plus long que ce que ce système permet</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>ce dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>c&apos;est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>il est impossible d&apos;y accéder</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>Entraîne au prétérit et au participe passé des verbes anglais.
Lit regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg et false.jpg dans le dossier courant ou dans FOLDER.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>Lit les fichiers de verbes, l&apos;aide et les images dans FOLDER.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data attend un dossier.</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>impossible de lire les fichiers de verbes de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>aucun des fichiers de verbes regular.txt, irregular.txt, regular.dat et irregular.dat ne se trouve dans ce dossier (%1), et aucun jeu n&apos;est installé dans %2. Lancez Vokaro dans le dossier de vos fichiers de verbes, ou indiquez ce dossier avec --data FOLDER.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1&#xa0;: %2
Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>Appuyez sur OK pour ignorer l&apos;erreur, au risque d&apos;endommager les données.
Appuyez sur Abandonner pour arrêter le programme.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <translation>Pas encore de verdict</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;afficher l&apos;image «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>Elle mesure %1 × %2 pixels, plus que les %3 × %3 que ce programme affiche</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language changes when Vokaro is started again.</source>
        <translation>La langue changera au prochain lancement de Vokaro.</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Lan&amp;gue</translation>
    </message>
</context>
<context>
    <name>ListReason</name>
    <message>
        <source>Regular verb</source>
        <translation>Verbe régulier</translation>
    </message>
    <message>
        <source>Regular and irregular verb</source>
        <translation>Verbe régulier et irrégulier</translation>
    </message>
    <message>
        <source>Irregular verb</source>
        <translation>Verbe irrégulier</translation>
    </message>
    <message>
        <source>it belongs in the regular verb list</source>
        <translation>il a sa place dans la liste des verbes réguliers</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>il n&apos;a pas sa place dans la liste des verbes réguliers</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>il a sa place dans la liste des verbes irréguliers</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>il n&apos;a pas sa place dans la liste des verbes irréguliers</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1, donc %2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>«&#xa0;Inclure les verbes…&#xa0;» est cochée</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>«&#xa0;Inclure les verbes…&#xa0;» n&apos;est pas cochée</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1&#xa0;; il y a été déplacé.</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1&#xa0;; il n&apos;a pas été déplacé.</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>Question %1, %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>En rouge&#xa0;: faux</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>En jaune&#xa0;: cette forme est fausse</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>En fuchsia&#xa0;: la même forme donnée deux fois</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>En majuscules&#xa0;: aurait dû être déplacé</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>En majuscules&#xa0;: déplacé par erreur</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>Retravailler les erreurs</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>Saisissez le prétérit et le participe passé de chaque verbe manqué au dernier test.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>&amp;Retravailler les erreurs</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>votre quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>le fichier dépasserait la taille qu&apos;un programme peut écrire sur ce système</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>impossible d&apos;écrire %1&#xa0;: son dossier est en lecture seule</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>ce système ne lui attribue aucun dossier</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>impossible de créer son dossier %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>N&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>Il a changé pendant la lecture</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1 a été écrit par une version plus récente de Vokaro et reste tel quel pour elle</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>impossible de lire %1&#xa0;: il est endommagé</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>impossible de lire %1 ni de le mettre de côté sous %2</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>Carnet d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>Votre carnet d&apos;apprentissage n&apos;a pas pu être lu&#xa0;: il est endommagé.

Il a été conservé sous
%1

et un nouveau carnet a été commencé sous
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>Les tests continuent sans lui. Vokaro ne le redira pas avant son prochain lancement.</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>Votre carnet d&apos;apprentissage peut être lu, mais les nouvelles réponses ne peuvent pas y être enregistrées&#xa0;: %1.

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>Vos réponses ne peuvent pas être enregistrées dans votre carnet d&apos;apprentissage&#xa0;: %1.

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>le fichier de verrou %1 est un lien, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>le fichier de verrou %1 est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>impossible de créer le fichier de verrou %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>le fichier de verrou %1 est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>impossible de verrouiller le fichier de verrou %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>un autre programme garde le carnet verrouillé (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>Le verbe en attente de révision n&apos;est pas dans les fichiers de verbes de ce dossier. Il reste dans votre carnet.</numerusform>
            <numerusform>Les %n verbes en attente de révision ne sont pas dans les fichiers de verbes de ce dossier. Ils restent dans votre carnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>Aucun verbe n&apos;attend de révision&#xa0;: vous n&apos;avez encore manqué aucun verbe.</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>Aucun verbe n&apos;est à revoir pour l&apos;instant&#xa0;: le prochain, %1, sera à revoir le %2 à %3. Pour travailler avant cela les verbes en révision, choisissez Paramètres, Verbes, Ma révision, puis un test.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>La synthèse vocale est désactivée (VOKARO_SPEECH_ENGINE=none).</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>Aucun moteur de synthèse vocale n&apos;est installé&#xa0;: installez le paquet qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>Le moteur de synthèse vocale «&#xa0;%1&#xa0;» n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Le moteur de synthèse vocale n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Le moteur de synthèse vocale n&apos;a pas pu démarrer&#xa0;: %1</translation>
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
        <translation>%1&#xa0;: juste ou faux&#xa0;?</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Faux.</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>Prétérit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>Participe passé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>Trouvez tous les verbes réguliers parmi&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>Trouvez tous les verbes irréguliers parmi&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Question %1 sur %2.</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>Auraient dû être déplacés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>Déplacés par erreur&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>Vokaro ne peut pas démarrer</translation>
    </message>
</context>
<context>
    <name>StepCaptions</name>
    <message>
        <source>Start</source>
        <extracomment>The main button before a test: starts it. About 10 letters fit.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button while a question waits: judges the typed answer. About 10 letters fit.</extracomment>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>Suivante</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>Réussite des derniers tests</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>Aucun test terminé pour l&apos;instant</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>Du plus ancien au plus récent&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>Test régulier/irrégulier</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Temps&#xa0;: test oui/non</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>Temps&#xa0;: test de conjugaison</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Temps&#xa0;: test des formes doubles</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Revoir les erreurs</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1&#xa0;: %2&#xa0;; formes acceptées&#xa0;: %3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>vous avez répondu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>vous avez jugé «&#xa0;%1&#xa0;» correct</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>vous avez jugé «&#xa0;%1&#xa0;» faux</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>Le test s&apos;est arrêté après %1 sur %n question&#xa0;: plus aucun verbe ne convient</numerusform>
            <numerusform>Le test s&apos;est arrêté après %1 sur %n questions&#xa0;: plus aucun verbe ne convient</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>Toutes les questions du test ont été posées</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>Utilisez le menu «&#xa0;Test&#xa0;» pour en commencer un nouveau...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%1 sur %2 justes, %3&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>Appris pour l&apos;instant&#xa0;: %n verbe.</numerusform>
            <numerusform>Appris pour l&apos;instant&#xa0;: %n verbes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>Appris pour l&apos;instant&#xa0;: %n verbe.</numerusform>
            <numerusform>Appris pour l&apos;instant&#xa0;: %n verbes.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>Plus aucun verbe n&apos;est à revoir.</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>Encore à revoir&#xa0;: %n verbe.</numerusform>
            <numerusform>Encore à revoir&#xa0;: %n verbes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>Encore à revoir&#xa0;: %n verbe.</numerusform>
            <numerusform>Encore à revoir&#xa0;: %n verbes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle&#xa0;: verbes anglais</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>Pas assez de mémoire pour afficher «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle&#xa0;: verbes anglais</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Test des verbes réguliers/irréguliers</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Tous les réguliers</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Tous les irréguliers</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> Inclure les verbes à la fois réguliers et irréguliers</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>Tous les verbes&#xa0;:</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>Verbes irréguliers&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>Déplacer vers la liste des réponses</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>Question %1/%2</translation>
    </message>
    <message>
        <source>Regular verb list:</source>
        <translation>Verbes réguliers&#xa0;:</translation>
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
        <translation>Progression</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>Dossier des verbes</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>Tests terminés, le plus récent en premier</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>&amp;Tests terminés, le plus récent en premier&#xa0;:</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>Réussite des %1 derniers tests, le plus ancien à gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verbe</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Prétérit</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Participe passé</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>Les dix verbes les plus manqués</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>Les dix verbes les plus &amp;manqués&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>&amp;Effacer la progression</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>Effacer la progression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>Verbes en révision&#xa0;: %1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>(absent des fichiers de verbes)</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>Oublier tous les tests terminés et tous les verbes à réviser&#xa0;?

Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Prochaine révision</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>Verbes en révision, la prochaine échéance en premier</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>Verbes en révision, la &amp;prochaine échéance en premier&#xa0;:</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>À revoir aujourd&apos;hui&#xa0;: %1, cette semaine&#xa0;: %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>Description du test</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>Verbes irréguliers seulement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">Second prétérit</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">Second participe passé</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Revoir les erreurs</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>absent</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>illisible</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>Trop peu de verbes</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle&#xa0;: verbes anglais</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>Temps&#xa0;: test de conjugaison.</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>Trouvez la forme conjuguée du prétérit et du participe passé de verbes choisis au hasard.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>Infinitif</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>Prétérit</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>Participe passé</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> Irréguliers seuls</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>Évaluation&#xa0;:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>Justes</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>Correct</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>Faux</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>Test &amp;régulier/irrégulier</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>Temps&#xa0;: test &amp;oui/non</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>Temps&#xa0;: test de &amp;conjugaison</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>Temps&#xa0;: test des formes &amp;doubles</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>Revoir les &amp;erreurs</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>Nombre de &amp;questions ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>Nombre d&apos;éléments de &amp;liste</translation>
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
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>Aucun test ne peut commencer&#xa0;: la table des verbes n&apos;a pas pu être lue.

Vokaro lit regular.txt, irregular.txt, regular.dat et irregular.dat dans ce dossier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>Placez-y les quatre fichiers, ou corrigez celui que l&apos;erreur indique, puis relancez Vokaro.</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>Fichiers de verbes</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>Test de verbes anglais</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>À propos de «&#xa0;Vokaro&#xa0;»</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle&#xa0;: générateur d&apos;exercices sur les verbes anglais.<byte value="xd"/>
Version %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>Question %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Test des verbes réguliers/irréguliers</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>Dans une liste de verbes choisis au hasard, trouvez ceux dont le prétérit et/ou le participe passé sont réguliers/irréguliers.</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Temps&#xa0;: test oui/non</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>Indiquez si les formes affichées du prétérit et du participe passé de chaque verbe sont correctes ou non.</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>Temps&#xa0;: test de conjugaison</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>Saisissez la forme conjuguée du prétérit et du participe passé de verbes choisis au hasard.</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Temps&#xa0;: test des formes doubles</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>Saisissez toutes les formes possibles du prétérit et du participe passé des verbes qui en ont plusieurs.</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>Verbes marqués dans les listes&#xa0;:</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>Questions manquées&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>Revoir les &amp;erreurs (%n à revoir)</numerusform>
            <numerusform>Revoir les &amp;erreurs (%n à revoir)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>Prononce l&apos;infinitif, puis après la réponse les formes acceptées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Prononcer</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>Pro&amp;noncer</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>Saisissez le prétérit et le participe passé des verbes manqués qui sont à revoir. Chaque bonne réponse repousse un verbe plus loin.</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>Les verbes ajoutés aux fichiers de données comptent à partir du prochain lancement de Vokaro&#xa0;: les fichiers de verbes sont lus au démarrage.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>Seul %n verbe de la table convient à «&#xa0;%1&#xa0;», mais ce test compte %2 questions.</numerusform>
            <numerusform>Seuls %n verbes de la table conviennent à «&#xa0;%1&#xa0;», mais ce test compte %2 questions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>Seul %n verbe du groupe «&#xa0;%1&#xa0;» convient à «&#xa0;%2&#xa0;», mais ce test compte %3 questions.</numerusform>
            <numerusform>Seuls %n verbes du groupe «&#xa0;%1&#xa0;» conviennent à «&#xa0;%2&#xa0;», mais ce test compte %3 questions.</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>réglez le nombre de questions sur %1 ou moins (Paramètres, «&#xa0;Nombre de questions ...&#xa0;»)</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>décochez «&#xa0;Irréguliers seuls&#xa0;»</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>choisissez un autre groupe (Paramètres, «&#xa0;Verbes&#xa0;»)</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1, puis choisissez de nouveau le test.</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>, ou </translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>Chaque liste du test des listes contient %n verbe, mais la table des verbes n&apos;en a que %1.</numerusform>
            <numerusform>Chaque liste du test des listes contient %n verbes différents, mais la table des verbes n&apos;en a que %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>Choisissez moins d&apos;éléments de liste (Paramètres, «&#xa0;Nombre d&apos;éléments de liste&#xa0;»), puis choisissez de nouveau le test.</translation>
    </message>
</context>
<context>
    <name>VerbsMenu</name>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Verbes</translation>
    </message>
    <message>
        <source>&amp;All verbs</source>
        <translation>&amp;Tous les verbes</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>&amp;Sans changement&#xa0;: cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>&amp;Prétérit = participe&#xa0;: keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>Changement de &amp;voyelle i, a, u&#xa0;: sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>Participe en -n ou -&amp;en&#xa0;: break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>Ma &amp;révision</translation>
    </message>
</context>
</TS>
