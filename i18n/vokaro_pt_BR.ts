<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Vokaro %1, compilado com Qt %2, executando com Qt %3.
Copyright 2026 Os desenvolvedores do Vokaro.

Licença: GNU General Public License, versão 3 ou posterior (GPL-3.0-or-later).

Este programa é software livre: você pode redistribuí-lo e/ou modificá-lo sob os termos da GNU General Public License, conforme publicada pela Free Software Foundation, seja a versão 3 da licença ou (a seu critério) qualquer versão posterior.

Este programa é distribuído na esperança de que seja útil, mas SEM NENHUMA GARANTIA; nem mesmo a garantia implícita de COMERCIABILIDADE ou ADEQUAÇÃO A UM FIM ESPECÍFICO. Consulte a GNU General Public License para mais detalhes: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>passado: %1 · particípio: %2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>passado simples: %1 · particípio passado: %2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>Formas aceitas</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Passado simples</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>Segundo passado simples</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Particípio passado</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>Segundo particípio passado</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>a mesma forma duas vezes</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>sua resposta difere apenas por %1</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>Fim do teste</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>Última resposta: %1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Resposta certa:</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>Resposta (passado – particípio):</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>um espaço no início</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>espaços no início</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>um espaço dentro da palavra</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>espaços dentro da palavra</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>um espaço no fim</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>espaços no fim</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>letras maiúsculas</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>letras minúsculas</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation> e </translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>Formas aceitas: %1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1 (uma caixa vazia vale como “-”)</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1; sua resposta difere apenas por %2</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>Formas aceitas: %1; se ficar vazia, esta caixa conta de novo como a primeira forma</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>Formas aceitas: %1; esta caixa repete a primeira forma</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1: %2 difere apenas por %3</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 difere apenas por %2</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 diferem apenas por %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>seu caminho é mais longo do que este sistema permite</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>essa pasta não existe</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>não é possível acessá-la</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>Treina o passado simples e o particípio passado dos verbos em inglês.
Lê regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg e false.jpg da pasta atual ou de FOLDER.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>Lê os arquivos de verbos, a ajuda e as imagens de FOLDER.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data precisa de uma pasta.</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>não é possível ler os arquivos de verbos de %1: %2.</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>nenhum dos arquivos de verbos regular.txt, irregular.txt, regular.dat e irregular.dat está nesta pasta (%1), e não há nenhum conjunto instalado em %2. Inicie o Vokaro na pasta dos seus arquivos de verbos ou indique essa pasta com --data FOLDER.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1: %2
Tente “%1 --help” para mais informações.
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>Pressione OK para ignorar o erro, com risco de corromper os dados.
Pressione Cancelar para encerrar o programa.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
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
        <translation>Ainda sem veredito</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>Não é possível mostrar a imagem “%1”: %2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>Tem %1 × %2 pixels, mais do que os %3 × %3 que este programa mostra</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errado</translation>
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
        <translation>O idioma muda quando o Vokaro for iniciado de novo.</translation>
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
        <translation>ele pertence à lista de verbos regulares</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>ele não pertence à lista de verbos regulares</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>ele pertence à lista de verbos irregulares</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>ele não pertence à lista de verbos irregulares</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1, então %2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>“Incluir verbos com…” está marcada</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>“Incluir verbos com…” não está marcada</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1; ele foi movido para lá.</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1; ele ficou de fora.</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>Pergunta %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>Em vermelho: errado</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>Em amarelo: esta forma está errada</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>Em fúcsia: a mesma forma duas vezes</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>Em maiúsculas: deveria ter sido movido</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>Em maiúsculas: movido por engano</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>Praticar erros</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>Digite o passado simples e o particípio passado de cada verbo que você errou no último teste.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>&amp;Praticar erros</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>sua cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>o arquivo ficaria maior do que este sistema deixa um programa gravar</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>não é possível gravar %1: sua pasta é somente leitura</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>este sistema não indica nenhuma pasta para ele</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>não é possível criar sua pasta %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>Mudou durante a leitura</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1 foi gravado por uma versão mais nova do Vokaro e fica como está para ela</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>não é possível ler %1: está danificado</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>não é possível ler %1 nem colocá-lo de lado como %2</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>Histórico de aprendizagem</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>Não foi possível ler seu histórico de aprendizagem: ele está danificado.

Ele foi guardado como
%1

e um novo histórico foi iniciado como
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>Os testes continuam sem ele. O Vokaro não avisará de novo até ser iniciado outra vez.</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>Seu histórico de aprendizagem pode ser lido, mas não é possível guardar novas respostas nele: %1.

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>Não é possível guardar suas respostas no seu histórico de aprendizagem: %1.

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>um FIFO (pipe nomeado)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>não um arquivo comum</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>o arquivo de trava %1 é um link, não um arquivo comum</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>o arquivo de trava %1 é uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>não é possível criar o arquivo de trava %1: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>o arquivo de trava %1 é %2, não um arquivo comum</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>não é possível travar o arquivo de trava %1: %2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>outro programa mantém o histórico travado (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>O verbo que aguarda revisão não está nos arquivos de verbos desta pasta. Ele continua no seu histórico.</numerusform>
            <numerusform>Os %n verbos que aguardam revisão não estão nos arquivos de verbos desta pasta. Eles continuam no seu histórico.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>Nenhum verbo aguarda revisão: você ainda não errou nenhum verbo.</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>Nenhum verbo está pendente de revisão agora: o próximo, %1, ficará pendente em %2 às %3. Para praticar antes os verbos em revisão, escolha Configurações, Verbos, Minha revisão e depois um teste.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>A fala está desligada (VOKARO_SPEECH_ENGINE=none).</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>Nenhum mecanismo de fala instalado: instale o pacote qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>O mecanismo de fala “%1” não está instalado.</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Não foi possível iniciar o mecanismo de fala.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Não foi possível iniciar o mecanismo de fala: %1</translation>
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
        <translation>%1: certo ou errado?</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Certo.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Errado.</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>Passado simples: %1.</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>Particípio passado: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>Encontre todos os verbos regulares entre: %1.</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>Encontre todos os verbos irregulares entre: %1.</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Pergunta %1 de %2.</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>Deveriam ter sido movidos: %1.</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>Movidos por engano: %1.</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>O Vokaro não pode iniciar</translation>
    </message>
</context>
<context>
    <name>StepCaptions</name>
    <message>
        <source>Start</source>
        <extracomment>The main button before a test: starts it. About 10 letters fit.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button while a question waits: judges the typed answer. About 10 letters fit.</extracomment>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>Próxima</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>Acerto dos últimos testes</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>Nenhum teste concluído ainda</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>Do mais antigo ao mais recente: %1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>Teste regular/irregular</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Tempos: teste sim/não</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>Tempos: teste de conjugação</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Tempos: teste de formas duplas</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Revisar erros</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>(vazia)</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1: %2; formas aceitas: %3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>você respondeu “%1”</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>você julgou “%1” certo</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>você julgou “%1” errado</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>O teste terminou após %1 de %n pergunta: não resta nenhum verbo que sirva</numerusform>
            <numerusform>O teste terminou após %1 de %n perguntas: não resta nenhum verbo que sirva</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>Todas as perguntas do teste foram respondidas</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>Use o menu “Teste” para começar um novo...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%1 de %2 certas, %3 %</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>Aprendido por enquanto: %n verbo.</numerusform>
            <numerusform>Aprendidos por enquanto: %n verbos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>Aprendido por enquanto: %n verbo.</numerusform>
            <numerusform>Aprendidos por enquanto: %n verbos.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>Não resta nenhum verbo a revisar.</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>Ainda a revisar: %n verbo.</numerusform>
            <numerusform>Ainda a revisar: %n verbos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>Ainda a revisar: %n verbo.</numerusform>
            <numerusform>Ainda a revisar: %n verbos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Não é possível abrir o arquivo “%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: verbos em inglês</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>Memória insuficiente para mostrar “%1”</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: verbos em inglês</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Teste de verbos regulares/irregulares</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Todos os regulares</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Todos os irregulares</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> Incluir verbos com conjugação regular e irregular</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>Todos os verbos:</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>Verbos irregulares:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>Mover para a lista de respostas</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>Pergunta %1/%2</translation>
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
        <translation>Teste %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Acerto</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>Pasta de verbos</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>Testes concluídos, o mais recente primeiro</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>&amp;Testes concluídos, o mais recente primeiro:</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>Acerto dos últimos %1 testes, o mais antigo à esquerda:</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verbo</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Passado simples</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Particípio passado</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>Os dez verbos mais errados</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>Os dez verbos mais &amp;errados:</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>&amp;Apagar o progresso</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>Apagar o progresso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>Verbos em revisão: %1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>(não está nos arquivos de verbos)</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>Esquecer todos os testes concluídos e todos os verbos a revisar?

Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Próxima revisão</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>Verbos em revisão, o próximo primeiro</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>Verbos em revisão, o &amp;próximo primeiro:</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>Para revisar hoje: %1, nesta semana: %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>Descrição do teste</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>Só verbos irregulares: %1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">Segundo passado simples</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">Segundo particípio passado</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Revisar erros</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>não existe</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>Verbos insuficientes</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: verbos em inglês</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>Tempos: teste de conjugação.</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>Encontre a forma conjugada do passado simples (pretérito) e do particípio passado de verbos escolhidos ao acaso.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>Infinitivo</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>Passado</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>Particípio</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> Só irregulares</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>Avaliação:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>Certas</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>Acerto</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>Certo</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>Errado</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Teste</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>Teste &amp;regular/irregular</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>Tempos: teste &amp;sim/não</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>Tempos: teste de &amp;conjugação</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>Tempos: teste de formas &amp;duplas</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>Revisar &amp;erros</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progresso</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>Número de &amp;perguntas ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>Número de itens da &amp;lista</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>Nenhum teste pode começar: não foi possível ler a tabela de verbos.

O Vokaro lê regular.txt, irregular.txt, regular.dat e irregular.dat desta pasta:
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>Coloque os quatro arquivos lá, ou corrija o que o erro indicou, e inicie o Vokaro de novo.</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>Arquivos de verbos</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>Teste de verbos em inglês</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de perguntas</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>Sobre o “Vokaro”</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle: gerador de exercícios de verbos em inglês.<byte value="xd"/>
Versão %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>Pergunta %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Teste de verbos regulares/irregulares</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>Numa lista de verbos escolhidos ao acaso, encontre os que têm passado simples e/ou particípio passado regular/irregular.</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Tempos: teste sim/não</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>Indique se as formas mostradas do passado simples e do particípio passado de cada verbo estão certas ou não.</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>Tempos: teste de conjugação</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>Digite a forma conjugada do passado simples e do particípio passado de verbos escolhidos ao acaso.</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Tempos: teste de formas duplas</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>Digite todas as formas possíveis do passado simples e do particípio passado dos verbos que têm mais de uma forma nesses tempos.</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>Verbos marcados nas listas:</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>Perguntas erradas:</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>Revisar &amp;erros (%n pendente)</numerusform>
            <numerusform>Revisar &amp;erros (%n pendentes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>Falar o infinitivo e, depois da resposta, as formas aceitas: %1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Falar</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Falar</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>Digite o passado simples e o particípio passado dos verbos que você errou e que estão pendentes. Cada acerto adia um verbo por mais tempo.</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>Verbos acrescentados aos arquivos de dados contam a partir do próximo início do Vokaro: os arquivos de verbos são lidos quando ele inicia.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>Só %n verbo da tabela serve para “%1”, mas o teste tem %2 perguntas.</numerusform>
            <numerusform>Só %n verbos da tabela servem para “%1”, mas o teste tem %2 perguntas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>Só %n verbo do grupo “%1” serve para “%2”, mas o teste tem %3 perguntas.</numerusform>
            <numerusform>Só %n verbos do grupo “%1” servem para “%2”, mas o teste tem %3 perguntas.</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>defina o número de perguntas como %1 ou menos (Configurações, “Número de perguntas ...”)</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>desmarque “Só irregulares”</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>escolha outro grupo (Configurações, “Verbos”)</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1 e escolha o teste de novo.</translation>
    </message>
    <message>
        <source>, or </source>
        <translation> ou </translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>Cada lista do teste de listas tem %n verbo, mas a tabela de verbos só tem %1.</numerusform>
            <numerusform>Cada lista do teste de listas tem %n verbos diferentes, mas a tabela de verbos só tem %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>Escolha menos itens de lista (Configurações, “Número de itens da lista”) e escolha o teste de novo.</translation>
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
        <translation>&amp;Todos os verbos</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>&amp;Sem mudança: cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>&amp;Passado = particípio: keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>Mudança de &amp;vogal i, a, u: sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>Particípio em -n ou -&amp;en: break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>Minha &amp;revisão</translation>
    </message>
</context>
</TS>
