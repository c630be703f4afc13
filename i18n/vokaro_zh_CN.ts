<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>Vokaro %1，使用 Qt %2 构建，运行于 Qt %3。
Copyright 2026 The Vokaro developers.

许可证：GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）。

This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>过去式：%1 · 分词：%2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>一般过去式：%1 · 过去分词：%2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>可接受的形式</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>一般过去式</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>第二个一般过去式</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>过去分词</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>第二个过去分词</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>同一形式填写了两次</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>你的输入仅在%1上有差别</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>测试结束</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>上一个答案：%1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>正确答案：</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>正确答案（过去式 – 过去分词）：</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>开头的一个空格</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>开头的空格</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>词中的一个空格</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>词中的空格</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>末尾的一个空格</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>末尾的空格</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>大写字母</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>小写字母</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>和</translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>可接受：%1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1（空框视为“-”）</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1；你的输入仅在%2上有差别</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>可接受：%1；此框留空时再次算作第一个形式</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>可接受：%1；此框重复了第一个形式</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1：%2 仅在%3上有差别</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 仅在%2上有差别</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 都仅在%2上有差别</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>其路径超过了本系统允许的长度</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>没有这个文件夹</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>这是一个文件，不是文件夹</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>无法进入</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>练习英语动词的一般过去式和过去分词。
从当前文件夹或 FOLDER 读取 regular.txt、irregular.txt、regular.dat、
irregular.dat、help.txt、correct.jpg 和 false.jpg。</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>从 FOLDER 读取动词文件、帮助文本和图片。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data 需要一个文件夹。</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>无法从 %1 读取动词文件：%2。</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>此文件夹（%1）中没有 regular.txt、irregular.txt、regular.dat 和 irregular.dat 中的任何一个动词文件，%2 中也没有已安装的动词文件。请在动词文件所在的文件夹中启动 Vokaro，或用 --data FOLDER 指定该文件夹。</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1：%2
运行“%1 --help”获取更多信息。
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>按“确定”忽略此错误，但数据可能损坏。
按“中止”结束程序。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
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
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>Image</name>
    <message>
        <source>No verdict yet</source>
        <extracomment>What a screen reader says for the verdict picture before a verdict.</extracomment>
        <translation>尚无判定</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>无法显示图片“%1”：%2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>尺寸为 %1×%2 像素，超过了本程序显示的 %3×%3</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>正确</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language changes when Vokaro is started again.</source>
        <translation>语言将在下次启动 Vokaro 时更改。</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>语言(&amp;G)</translation>
    </message>
</context>
<context>
    <name>ListReason</name>
    <message>
        <source>Regular verb</source>
        <translation>规则动词</translation>
    </message>
    <message>
        <source>Regular and irregular verb</source>
        <translation>既是规则动词也是不规则动词</translation>
    </message>
    <message>
        <source>Irregular verb</source>
        <translation>不规则动词</translation>
    </message>
    <message>
        <source>it belongs in the regular verb list</source>
        <translation>它属于规则动词列表</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>它不属于规则动词列表</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>它属于不规则动词列表</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>它不属于不规则动词列表</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1，因此%2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>“也包括…”已勾选</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>“也包括…”未勾选</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1；它被移到了那里。</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1；它没有被移动。</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>第 %1 题，%2：%3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>标为红色：错误</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>标为黄色：此形式错误</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>标为紫红色：同一形式填写了两次</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>大写：应当移动</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>大写：误移</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>练习错题</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>输入上次测试中答错的每个动词的一般过去式和过去分词。</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>练习错题(&amp;P)</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>你的磁盘配额已用完</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>文件将超过本系统允许程序写入的大小</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘是只读的</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>无法写入 %1：其文件夹是只读的</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>本系统没有为它指定文件夹</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>无法创建其文件夹 %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>读取时发生了变化</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1 由更新版本的 Vokaro 写入，已为该版本原样保留</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>无法读取 %1：文件已损坏</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>%1 既无法读取，也无法移到 %2</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>学习记录</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>无法读取你的学习记录：它已损坏。

它已保存为
%1

并已开始新的记录
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>测试将在没有记录的情况下继续。Vokaro 在下次启动前不会再提示此事。</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>可以读取你的学习记录，但无法在其中保存新的答案：%1。

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>无法将你的答案保存到学习记录中：%1。

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO（命名管道）</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>锁文件 %1 是一个链接，不是普通文件</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>锁文件 %1 是一个文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>无法创建锁文件 %1：%2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>锁文件 %1 是%2，不是普通文件</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>无法锁定锁文件 %1：%2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>另一个程序正锁定着记录（%1）</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>等待复习的 %n 个动词不在此文件夹的动词文件中。它们仍保留在你的记录中。</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>没有等待复习的动词：你还没有答错过任何动词。</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>现在没有到期需要复习的动词：下一个是 %1，将于 %2 %3 到期。如想提前练习复习中的动词，请选择 设置、动词、我的复习，然后选择一个测试。</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>朗读已关闭（VOKARO_SPEECH_ENGINE=none）。</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>未安装语音引擎：请安装软件包 qt6-speech-speechd-plugin。</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>未安装语音引擎“%1”。</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>语音引擎无法启动。</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>语音引擎无法启动：%1</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A screen reader&apos;s name of an answer box: its caption, then the verb asked, as in &quot;Simple past of make&quot;. Not a count.</extracomment>
        <translation>%2 的%1</translation>
    </message>
    <message>
        <source>%1: right or wrong?</source>
        <translation>%1：对还是错？</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>正确。</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>错误。</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>一般过去式：%1。</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>过去分词：%1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>在下列动词中找出所有规则动词：%1。</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>在下列动词中找出所有不规则动词：%1。</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>第 %1 题，共 %2 题。</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>应当移动：%1。</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>误移：%1。</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>Vokaro 无法启动</translation>
    </message>
</context>
<context>
    <name>StepCaptions</name>
    <message>
        <source>Start</source>
        <extracomment>The main button before a test: starts it. About 10 letters fit.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button while a question waits: judges the typed answer. About 10 letters fit.</extracomment>
        <translation>检查</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>下一题</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>最近测试的正确率</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>尚未完成任何测试</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>从最早到最新：%1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>规则/不规则测试</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>时态判断测试</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>时态变位测试</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>时态多形式测试</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>复习错题</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>（空）</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1：%2；可接受：%3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>你的答案是“%1”</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>你判断“%1”正确</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>你判断“%1”错误</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>测试在 %n 题中的第 %1 题后结束：没有合适的动词了</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>测试的所有题目都已完成</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>请使用“测试”菜单开始新的测试...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%2 题中答对 %1 题，%3%</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>暂时已掌握：%n 个动词。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>暂时已掌握：%n 个动词。</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>已没有到期待复习的动词。</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>仍有 %n 个动词到期待复习。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>仍有 %n 个动词到期待复习。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>无法打开文件“%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle：英语动词</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>内存不足，无法显示“%1”</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle：英语动词</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>规则/不规则动词测试</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> 找出所有规则动词</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> 找出所有不规则动词</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> 也包括既有规则变化又有不规则变化的动词</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>问题</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>所有动词列表：</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>不规则动词列表：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>移到答案列表</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>移回</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>问题 %1/%2</translation>
    </message>
    <message>
        <source>Regular verb list:</source>
        <translation>规则动词列表：</translation>
    </message>
</context>
<context>
    <name>TfProgress</name>
    <message>
        <source>Test %1</source>
        <translation>测试 %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>题数</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>答对</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>正确率</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>动词文件夹</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>已完成的测试，最新的在前</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>已完成的测试，最新的在前(&amp;F)：</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>最近 %1 次测试的正确率，最早的在左：</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>动词</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>答错次数</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>提问次数</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>一般过去式</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>过去分词</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>答错最多的十个动词</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>答错最多的十个动词(&amp;M)：</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>清除进度(&amp;L)</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>清除进度</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>待复习的动词：%1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>（不在动词文件中）</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>要忘记所有已完成的测试和所有待复习的动词吗？

此操作无法撤销。</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>下次复习</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>待复习的动词，最早到期的在前</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>待复习的动词，最早到期的在前(&amp;N)：</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>今天到期：%1，本周到期：%2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>现在</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>测试说明</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>仅不规则动词：%1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">第二个一般过去式</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">第二个过去分词</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>复习错题</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>缺失</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>动词太少</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle：英语动词</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>时态变位测试。</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>写出随机选出的动词的一般过去式和过去分词。</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>问题</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>动词原形</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>一般过去式</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>过去分词</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> 仅不规则动词</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>成绩：</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>题数</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>正确</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>正确率</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>正确</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>测试(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>规则/不规则测试(&amp;R)</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>时态判断测试(&amp;Y)</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>时态变位测试(&amp;C)</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>时态多形式测试(&amp;A)</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>复习错题(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>进度(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>题目数量(&amp;Q) ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>列表项数量(&amp;L)</translation>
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
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>无法开始任何测试：无法读取动词表。

Vokaro 从此文件夹读取 regular.txt、irregular.txt、regular.dat 和 irregular.dat：
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>请把这四个文件放到那里，或者改正错误信息中指出的文件，然后重新启动 Vokaro。</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>动词文件</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>英语动词测试</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>题目数量</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>关于“Vokaro”</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle：英语动词练习生成器。<byte value="xd"/>
版本 %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>问题 %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>规则/不规则动词测试</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>在随机选出的动词列表中，找出一般过去式和/或过去分词为规则/不规则变化的动词。</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>时态判断测试</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>判断所显示动词的一般过去式和过去分词是否正确。</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>时态变位测试</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>输入随机选出的动词的一般过去式和过去分词。</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>时态多形式测试</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>对于这两种形式有多种变化的动词，输入其一般过去式和过去分词的所有形式。</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>列表中标出的动词：</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>答错的题目：</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>复习错题（%n 个到期）(&amp;M)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>朗读动词原形，作答后朗读可接受的形式：%1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>朗读</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>朗读(&amp;S)</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>输入你答错过且现已到期的动词的一般过去式和过去分词。每答对一次，该动词的下次复习就推得更远。</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>添加到数据文件中的动词从下次启动 Vokaro 起才计入：动词文件在启动时读取。</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>动词表中只有 %n 个动词适合“%1”，但该测试有 %2 道题。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>“%1”组中只有 %n 个动词适合“%2”，但该测试有 %3 道题。</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>将题目数量设为 %1 或更少（设置，“题目数量 ...”）</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>取消勾选“仅不规则动词”</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>选择另一个组（设置，“动词”）</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1，然后重新选择该测试。</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>，或者</translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>列表测试的每个列表包含 %n 个不同的动词，但动词表中只有 %1 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>选择更少的列表项（设置，“列表项数量”），然后重新选择该测试。</translation>
    </message>
</context>
<context>
    <name>VerbsMenu</name>
    <message>
        <source>&amp;Verbs</source>
        <translation>动词(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;All verbs</source>
        <translation>所有动词(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>三形不变(&amp;N)：cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>过去式 = 过去分词(&amp;P)：keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>元音 i, a, u 变化(&amp;V)：sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>过去分词以 -n 或 -en 结尾(&amp;E)：break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>我的复习(&amp;R)</translation>
    </message>
</context>
</TS>
