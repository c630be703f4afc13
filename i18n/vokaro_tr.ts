<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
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
        <translation>Vokaro %1, Qt %2 ile derlendi, Qt %3 üzerinde çalışıyor.
Copyright 2026 The Vokaro developers.

Lisans: GNU General Public License, sürüm 3 veya sonrası (GPL-3.0-or-later).

This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html
</translation>
    </message>
</context>
<context>
    <name>AcceptedForms</name>
    <message>
        <source>past: %1 · participle: %2</source>
        <translation>geçmiş: %1 · ortaç: %2</translation>
    </message>
    <message>
        <source>simple past: %1 · past participle: %2</source>
        <translation>geçmiş zaman: %1 · geçmiş zaman ortacı: %2</translation>
    </message>
</context>
<context>
    <name>AnswerFeedback</name>
    <message>
        <source>Accepted forms</source>
        <translation>Kabul edilen biçimler</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Geçmiş zaman</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation>İkinci geçmiş zaman biçimi</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Geçmiş zaman ortacı</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation>İkinci geçmiş zaman ortacı</translation>
    </message>
    <message>
        <source>the same form given twice</source>
        <translation>aynı biçim iki kez yazılmış</translation>
    </message>
    <message>
        <source>your entry differs only by %1</source>
        <translation>yazdığınızın tek farkı: %1</translation>
    </message>
    <message>
        <source>End of test</source>
        <translation>Test sonu</translation>
    </message>
    <message>
        <source>Last answer: %1</source>
        <translation>Son yanıt: %1</translation>
    </message>
    <message>
        <source>Right answer:</source>
        <translation>Doğru yanıt:</translation>
    </message>
    <message>
        <source>Right answer (past – participle):</source>
        <translation>Doğru yanıt (geçmiş – ortaç):</translation>
    </message>
</context>
<context>
    <name>BoxReason</name>
    <message>
        <source>a blank at the start</source>
        <translation>başta bir boşluk</translation>
    </message>
    <message>
        <source>blanks at the start</source>
        <translation>başta boşluklar</translation>
    </message>
    <message>
        <source>a blank inside the word</source>
        <translation>sözcüğün içinde bir boşluk</translation>
    </message>
    <message>
        <source>blanks inside the word</source>
        <translation>sözcüğün içinde boşluklar</translation>
    </message>
    <message>
        <source>a blank at the end</source>
        <translation>sonda bir boşluk</translation>
    </message>
    <message>
        <source>blanks at the end</source>
        <translation>sonda boşluklar</translation>
    </message>
    <message>
        <source>capital letters</source>
        <translation>büyük harfler</translation>
    </message>
    <message>
        <source>small letters</source>
        <translation>küçük harfler</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the differences of a typed form, as in &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation> ve </translation>
    </message>
    <message>
        <source>Accepted: %1</source>
        <extracomment>The forms an answer box accepts, as &quot;went, gone&quot;.</extracomment>
        <translation>Kabul edilen: %1</translation>
    </message>
    <message>
        <source>%1 (an empty box is taken as &quot;-&quot;)</source>
        <translation>%1 (boş kutu “-” sayılır)</translation>
    </message>
    <message>
        <source>%1; your entry differs only by %2</source>
        <extracomment>%2 is as &quot;capital letters and a blank at the end&quot;.</extracomment>
        <translation>%1; yazdığınızın tek farkı: %2</translation>
    </message>
    <message>
        <source>Accepted: %1; left empty, this box counts as the first form again</source>
        <translation>Kabul edilen: %1; boş bırakılırsa bu kutu yine ilk biçim sayılır</translation>
    </message>
    <message>
        <source>Accepted: %1; this box repeats the first form</source>
        <translation>Kabul edilen: %1; bu kutu ilk biçimi yineliyor</translation>
    </message>
    <message>
        <source>%1: %2 differs only by %3</source>
        <translation>%1: %2 (tek farkı: %3)</translation>
    </message>
    <message>
        <source>%1 differs only by %2</source>
        <translation>%1 (tek farkı: %2)</translation>
    </message>
    <message>
        <source>%1 differ only by %2</source>
        <translation>%1 (tek farkları: %2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>its path is longer than this system allows</source>
        <translation>yolu bu sistemin izin verdiğinden uzun</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>böyle bir klasör yok</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>bu bir dosya, klasör değil</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>içine girilemiyor</translation>
    </message>
    <message>
        <source>Drills the simple past and past participle of English verbs.
Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg and false.jpg from the current folder, or from FOLDER.</source>
        <extracomment>Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.</extracomment>
        <translation>İngilizce fiillerin geçmiş zamanını ve geçmiş zaman ortacını çalıştırır.
regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,
correct.jpg ve false.jpg dosyalarını geçerli klasörden ya da FOLDER&apos;dan okur.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Bu yardımı gösterir.</translation>
    </message>
    <message>
        <source>Read the verb files, help text and pictures from FOLDER.</source>
        <extracomment>--help: keep FOLDER as it is.</extracomment>
        <translation>Fiil dosyalarını, yardım metnini ve resimleri FOLDER&apos;dan oku.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>beklenmeyen argüman “%1”.</translation>
    </message>
    <message>
        <source>--data needs a folder.</source>
        <translation>--data bir klasör gerektirir.</translation>
    </message>
    <message>
        <source>cannot read the verb files from %1: %2.</source>
        <translation>fiil dosyaları okunamıyor (%1): %2.</translation>
    </message>
    <message>
        <source>none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder (%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, or name that folder with --data FOLDER.</source>
        <translation>regular.txt, irregular.txt, regular.dat ve irregular.dat fiil dosyalarından hiçbiri bu klasörde (%1) yok ve %2 içinde de kurulu bir takım yok. Vokaro&apos;yu fiil dosyalarınızın klasöründe başlatın ya da o klasörü --data FOLDER ile belirtin.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>The program&apos;s name, then the mistake.</extracomment>
        <translation>%1: %2
Daha fazla bilgi için: “%1 --help”.
</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <extracomment>Name the box&apos;s buttons OK and Abort as Qt&apos;s own translation does.</extracomment>
        <translation>Yok saymak ve veri bozulmasını göze almak için Tamam&apos;a basın.
Programı kapatmak için İptal Et&apos;e basın.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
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
        <translation>Henüz değerlendirme yok</translation>
    </message>
    <message>
        <source>Cannot show the picture &quot;%1&quot;: %2</source>
        <translation>“%1” resmi gösterilemiyor: %2</translation>
    </message>
    <message>
        <source>Is %1 by %2 pixels, more than the %3 by %3 this program shows</source>
        <translation>%1 x %2 piksel, bu programın gösterdiği %3 x %3 boyutundan büyük</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>What a screen reader says for the verdict picture.</extracomment>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Yanlış</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The language changes when Vokaro is started again.</source>
        <translation>Dil, Vokaro yeniden başlatıldığında değişir.</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Dil</translation>
    </message>
</context>
<context>
    <name>ListReason</name>
    <message>
        <source>Regular verb</source>
        <translation>Düzenli fiil</translation>
    </message>
    <message>
        <source>Regular and irregular verb</source>
        <translation>Düzenli ve düzensiz fiil</translation>
    </message>
    <message>
        <source>Irregular verb</source>
        <translation>Düzensiz fiil</translation>
    </message>
    <message>
        <source>it belongs in the regular verb list</source>
        <translation>düzenli fiiller listesine aittir</translation>
    </message>
    <message>
        <source>it does not belong in the regular verb list</source>
        <translation>düzenli fiiller listesine ait değildir</translation>
    </message>
    <message>
        <source>it belongs in the irregular verb list</source>
        <translation>düzensiz fiiller listesine aittir</translation>
    </message>
    <message>
        <source>it does not belong in the irregular verb list</source>
        <translation>düzensiz fiiller listesine ait değildir</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The kind of verb, then its forms, as &quot;Irregular verb: go, went, gone&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, so %2</source>
        <extracomment>%1 tells whether the list window&apos;s check box is ticked, %2 where the verb belongs.</extracomment>
        <translation>%1, bu yüzden %2</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is ticked</source>
        <translation>“Hem düzenli hem…” işaretli</translation>
    </message>
    <message>
        <source>&quot;Include verbs with both…&quot; is not ticked</source>
        <translation>“Hem düzenli hem…” işaretli değil</translation>
    </message>
    <message>
        <source>%1; it was moved there.</source>
        <translation>%1; oraya taşındı.</translation>
    </message>
    <message>
        <source>%1; it was left out.</source>
        <translation>%1; taşınmadı.</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <extracomment>A line of the end-of-test details: the list&apos;s number, the verb, why it was marked.</extracomment>
        <translation>Soru %1, %2: %3</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>Marked red: wrong</source>
        <translation>Kırmızı: yanlış</translation>
    </message>
    <message>
        <source>Marked yellow: this form is wrong</source>
        <translation>Sarı: bu biçim yanlış</translation>
    </message>
    <message>
        <source>Marked fuchsia: the same form given twice</source>
        <translation>Pembe: aynı biçim iki kez yazılmış</translation>
    </message>
    <message>
        <source>Upper-cased: should have been moved</source>
        <translation>Büyük harfle: taşınmalıydı</translation>
    </message>
    <message>
        <source>Upper-cased: moved by mistake</source>
        <translation>Büyük harfle: yanlışlıkla taşındı</translation>
    </message>
</context>
<context>
    <name>MistakePractice</name>
    <message>
        <source>Practise mistakes</source>
        <translation>Hataları çalış</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of each verb you missed in the last test.</source>
        <translation>Son testte yanlış yaptığınız her fiilin geçmiş zamanını ve geçmiş zaman ortacını yazın.</translation>
    </message>
    <message>
        <source>&amp;Practise mistakes</source>
        <translation>&amp;Hataları çalış</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>disk kotanız doldu</translation>
    </message>
    <message>
        <source>the file would be larger than this system lets a program write</source>
        <translation>dosya, bu sistemin bir programa yazdırdığından büyük olurdu</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk salt okunur</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder is read-only</source>
        <translation>%1 yazılamıyor: klasörü salt okunur</translation>
    </message>
    <message>
        <source>this system names no folder for it</source>
        <translation>bu sistem bunun için bir klasör belirtmiyor</translation>
    </message>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Normal bir dosya değil</translation>
    </message>
    <message>
        <source>It changed while it was read</source>
        <translation>Okunurken değişti</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Vokaro, and is left as it is for it</source>
        <translation>%1, Vokaro&apos;nun daha yeni bir sürümüyle yazılmış; o sürüm için olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged</source>
        <translation>%1 okunamıyor: dosya bozuk</translation>
    </message>
    <message>
        <source>%1 cannot be read, nor moved aside to %2</source>
        <translation>%1 ne okunabiliyor ne de %2 olarak kenara taşınabiliyor</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message>
        <source>Learning record</source>
        <translation>Öğrenme kaydı</translation>
    </message>
    <message>
        <source>Your learning record could not be read: it is damaged.

It was kept as
%1

and a new record was started as
%2</source>
        <translation>Öğrenme kaydınız okunamadı: bozuk.

Şu adla saklandı:
%1

ve yeni bir kayıt başlatıldı:
%2</translation>
    </message>
    <message>
        <source>The tests go on without it. Vokaro will not say this again until it is started anew.</source>
        <translation>Testler kayıt olmadan sürer. Vokaro yeniden başlatılana dek bunu bir daha söylemeyecek.</translation>
    </message>
    <message>
        <source>Your learning record can be read, but new answers cannot be kept in it: %1.

%2</source>
        <translation>Öğrenme kaydınız okunabiliyor ama yeni yanıtlar içine yazılamıyor: %1.

%2</translation>
    </message>
    <message>
        <source>Your answers cannot be kept in your learning record: %1.

%2</source>
        <translation>Yanıtlarınız öğrenme kaydınıza yazılamıyor: %1.

%2</translation>
    </message>
</context>
<context>
    <name>RecordLock</name>
    <message>
        <source>a folder</source>
        <extracomment>What a file is, as in &quot;the lock file X is a folder, not a plain file&quot;.</extracomment>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>bir FIFO (adlandırılmış kanal)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>bir aygıt</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>the lock file %1 is a link, not a plain file</source>
        <translation>kilit dosyası %1 bir bağlantı, normal bir dosya değil</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder, not a plain file</source>
        <translation>kilit dosyası %1 bir klasör, normal bir dosya değil</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be made: %2</source>
        <translation>kilit dosyası %1 oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>the lock file %1 is %2, not a plain file</source>
        <translation>kilit dosyası %1 %2, normal bir dosya değil</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be locked: %2</source>
        <translation>kilit dosyası %1 kilitlenemiyor: %2</translation>
    </message>
    <message>
        <source>another program keeps the record locked (%1)</source>
        <translation>başka bir program kaydı kilitli tutuyor (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewPlan</name>
    <message numerus="yes">
        <source>The %n verbs waiting for review are not in the verb files of this folder. They stay in your record.</source>
        <translation>
            <numerusform>Tekrar bekleyen %n fiil bu klasörün fiil dosyalarında yok. Kaydınızda kalmaya devam ediyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is waiting for review: you have not missed any verb yet.</source>
        <translation>Tekrar bekleyen fiil yok: henüz hiçbir fiilde yanlış yapmadınız.</translation>
    </message>
    <message>
        <source>No verb is due for review now: the next one, %1, is due on %2 at %3. To practise the verbs in review before then, choose Settings, Verbs, My review and then a test.</source>
        <extracomment>%1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last sentence names the menu items Settings, Verbs and My review as they read.</extracomment>
        <translation>Şu anda tekrarı gelen fiil yok. Sıradaki fiil %1; tekrar zamanı: %2, saat %3. Tekrardaki fiillere daha önce çalışmak için Ayarlar, Fiiller, Tekrarlarım&apos;ı ve ardından bir test seçin.</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Speech is turned off (VOKARO_SPEECH_ENGINE=none).</source>
        <translation>Seslendirme kapalı (VOKARO_SPEECH_ENGINE=none).</translation>
    </message>
    <message>
        <source>No speech engine is installed: install the package qt6-speech-speechd-plugin.</source>
        <translation>Hiçbir konuşma motoru kurulu değil: qt6-speech-speechd-plugin paketini kurun.</translation>
    </message>
    <message>
        <source>The speech engine &quot;%1&quot; is not installed.</source>
        <translation>“%1” konuşma motoru kurulu değil.</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Konuşma motoru başlatılamadı.</translation>
    </message>
    <message>
        <source>The speech engine could not start: %1</source>
        <translation>Konuşma motoru başlatılamadı: %1</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A screen reader&apos;s name of an answer box: its caption, then the verb asked, as in &quot;Simple past of make&quot;. Not a count.</extracomment>
        <translation>%2 fiili: %1</translation>
    </message>
    <message>
        <source>%1: right or wrong?</source>
        <translation>%1: doğru mu, yanlış mı?</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Doğru.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Yanlış.</translation>
    </message>
    <message>
        <source>Simple past: %1.</source>
        <translation>Geçmiş zaman: %1.</translation>
    </message>
    <message>
        <source>Past participle: %1.</source>
        <translation>Geçmiş zaman ortacı: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Find all regular verbs among: %1.</source>
        <translation>Şunlar arasından tüm düzenli fiilleri bulun: %1.</translation>
    </message>
    <message>
        <source>Find all irregular verbs among: %1.</source>
        <translation>Şunlar arasından tüm düzensiz fiilleri bulun: %1.</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Soru %1 / %2.</translation>
    </message>
    <message>
        <source>Should have been moved: %1.</source>
        <translation>Taşınmalıydı: %1.</translation>
    </message>
    <message>
        <source>Moved by mistake: %1.</source>
        <translation>Yanlışlıkla taşındı: %1.</translation>
    </message>
</context>
<context>
    <name>StartVokaro</name>
    <message>
        <source>Vokaro cannot start</source>
        <translation>Vokaro başlatılamıyor</translation>
    </message>
</context>
<context>
    <name>StepCaptions</name>
    <message>
        <source>Start</source>
        <extracomment>The main button before a test: starts it. About 10 letters fit.</extracomment>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The main button while a question waits: judges the typed answer. About 10 letters fit.</extracomment>
        <translation>Kontrol et</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The main button after a verdict: asks the next question. About 10 letters fit.</extracomment>
        <translation>Sonraki</translation>
    </message>
</context>
<context>
    <name>SuccessChart</name>
    <message>
        <source>Success of the last tests</source>
        <translation>Son testlerin başarısı</translation>
    </message>
    <message>
        <source>No test finished yet</source>
        <extracomment>What a screen reader says for the chart: the success of each test, as &quot;80%, 95%&quot;.</extracomment>
        <translation>Henüz biten test yok</translation>
    </message>
    <message>
        <source>Oldest to newest: %1</source>
        <translation>Eskiden yeniye: %1</translation>
    </message>
</context>
<context>
    <name>TestKind</name>
    <message>
        <source>Regular/Irregular test</source>
        <translation>Düzenli/düzensiz testi</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Zamanlar: evet/hayır testi</translation>
    </message>
    <message>
        <source>Tenses conjugation test</source>
        <translation>Zamanlar: çekim testi</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Zamanlar: çift biçim testi</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Hataları tekrarla</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>(empty)</source>
        <extracomment>An answer box left empty, in the list of missed questions.</extracomment>
        <translation>(boş)</translation>
    </message>
    <message>
        <source>%1: %2; accepted: %3</source>
        <extracomment>A missed question: the verb, what the learner did, the accepted forms.</extracomment>
        <translation>%1: %2; kabul edilen: %3</translation>
    </message>
    <message>
        <source>you answered &quot;%1&quot;</source>
        <translation>yanıtınız: “%1”</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; correct</source>
        <translation>“%1” için doğru dediniz</translation>
    </message>
    <message>
        <source>you judged &quot;%1&quot; false</source>
        <translation>“%1” için yanlış dediniz</translation>
    </message>
    <message numerus="yes">
        <source>The test ended after %1 of %n questions: no verb left that fits</source>
        <translation>
            <numerusform>Test %n sorunun %1 tanesinden sonra bitti: uygun fiil kalmadı</numerusform>
        </translation>
    </message>
    <message>
        <source>All questions of the test have been done</source>
        <translation>Testin tüm soruları yanıtlandı</translation>
    </message>
    <message>
        <source>Please, use the &quot;Test&quot; menu items to start a new one...</source>
        <translation>Yeni bir test başlatmak için lütfen “Test” menüsünü kullanın...</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 %</source>
        <extracomment>Right answers, answers given, the share right in per cent.</extracomment>
        <translation>%2 yanıttan %1 doğru, %%3</translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verb.</source>
        <extracomment>The end of a review: how many of its verbs are not due again yet.</extracomment>
        <translation>
            <numerusform>Şimdilik öğrenilen: %n fiil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learnt for now: %n verbs.</source>
        <translation>
            <numerusform>Şimdilik öğrenilen: %n fiil.</numerusform>
        </translation>
    </message>
    <message>
        <source>No verb is still due.</source>
        <translation>Tekrar bekleyen fiil kalmadı.</translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verb.</source>
        <translation>
            <numerusform>Hâlâ tekrar bekleyen: %n fiil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still due: %n verbs.</source>
        <translation>
            <numerusform>Hâlâ tekrar bekleyen: %n fiil.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>“%1” dosyası açılamıyor</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An error, then its cause.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: İngilizce fiiller</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Yardım metni</translation>
    </message>
    <message>
        <source>Not enough memory to show &quot;%1&quot;</source>
        <translation>“%1” dosyasını göstermeye bellek yetmiyor</translation>
    </message>
</context>
<context>
    <name>TfList</name>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: İngilizce fiiller</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Düzenli/düzensiz fiil testi</translation>
    </message>
    <message>
        <source> Find all regular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Tüm düzenli fiiller</translation>
    </message>
    <message>
        <source> Find all irregular verbs</source>
        <extracomment>Keep the leading blank; about 22 letters fit.</extracomment>
        <translation> Tüm düzensiz fiiller</translation>
    </message>
    <message>
        <source> Include verbs with both a regular and an irregular conjugation</source>
        <extracomment>Keep the leading blank; about 60 letters fit.</extracomment>
        <translation> Hem düzenli hem düzensiz çekimi olan fiiller de</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the list before the first one is drawn.</extracomment>
        <translation>Soru</translation>
    </message>
    <message>
        <source>All verbs list:</source>
        <translation>Tüm fiiller:</translation>
    </message>
    <message>
        <source>Irregular verb list:</source>
        <translation>Düzensiz fiiller:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Move to the answer list</source>
        <extracomment>What a screen reader says for the button &quot;--&gt;&quot;.</extracomment>
        <translation>Yanıt listesine taşı</translation>
    </message>
    <message>
        <source>Move back</source>
        <extracomment>What a screen reader says for the button &quot;&lt;--&quot;.</extracomment>
        <translation>Geri taşı</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The list&apos;s number, then how many the test has.</extracomment>
        <translation>Soru %1/%2</translation>
    </message>
    <message>
        <source>Regular verb list:</source>
        <translation>Düzenli fiiller:</translation>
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
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarı</translation>
    </message>
    <message>
        <source>Verb folder</source>
        <translation>Fiil klasörü</translation>
    </message>
    <message>
        <source>Finished tests, newest first</source>
        <translation>Biten testler, en yenisi üstte</translation>
    </message>
    <message>
        <source>&amp;Finished tests, newest first:</source>
        <translation>&amp;Biten testler, en yenisi üstte:</translation>
    </message>
    <message>
        <source>Success of the last %1 tests, oldest on the left:</source>
        <translation>Son %1 testin başarısı, en eskisi solda:</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Fiil</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Sorulan</translation>
    </message>
    <message>
        <source>Simple past</source>
        <translation>Geçmiş zaman</translation>
    </message>
    <message>
        <source>Past participle</source>
        <translation>Ortaç (V3)</translation>
    </message>
    <message>
        <source>The ten verbs missed most</source>
        <translation>En çok yanlış yapılan on fiil</translation>
    </message>
    <message>
        <source>The ten verbs &amp;missed most:</source>
        <translation>En çok &amp;yanlış yapılan on fiil:</translation>
    </message>
    <message>
        <source>C&amp;lear progress</source>
        <translation>İlerlemeyi &amp;sil</translation>
    </message>
    <message>
        <source>Clear progress</source>
        <translation>İlerlemeyi sil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Verbs in review: %1</source>
        <translation>Tekrardaki fiiller: %1</translation>
    </message>
    <message>
        <source>(not in the verb files)</source>
        <translation>(fiil dosyalarında yok)</translation>
    </message>
    <message>
        <source>Forget every finished test and every verb to review?

This cannot be undone.</source>
        <translation>Tüm biten testler ve tekrar bekleyen tüm fiiller unutulsun mu?

Bu geri alınamaz.</translation>
    </message>
    <message>
        <source>Next review</source>
        <translation>Sonraki tekrar</translation>
    </message>
    <message>
        <source>Verbs in review, next due first</source>
        <translation>Tekrardaki fiiller, en yakın tekrar üstte</translation>
    </message>
    <message>
        <source>Verbs in review, &amp;next due first:</source>
        <translation>&amp;Tekrardaki fiiller, en yakın tekrar üstte:</translation>
    </message>
    <message>
        <source>Due today: %1, this week: %2</source>
        <translation>Bugün tekrarlanacak: %1, bu hafta: %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>şimdi</translation>
    </message>
</context>
<context>
    <name>TfVokaro</name>
    <message>
        <source>Test description</source>
        <translation>Test açıklaması</translation>
    </message>
    <message>
        <source>Irregular verbs only: %1</source>
        <extracomment>The tooltip of the check box: its name, then its shortcut key.</extracomment>
        <translation>Yalnız düzensiz fiiller: %1</translation>
    </message>
    <message>
        <source>Second simple past</source>
        <translation type="vanished">İkinci geçmiş zaman biçimi</translation>
    </message>
    <message>
        <source>Second past participle</source>
        <translation type="vanished">İkinci geçmiş zaman ortacı</translation>
    </message>
    <message>
        <source>Review mistakes</source>
        <translation>Hataları tekrarla</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>eksik</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>What is wrong with a verb file, after its name and a colon.</extracomment>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A verb file&apos;s name, then what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Too few verbs</source>
        <translation>Fiil sayısı yetersiz</translation>
    </message>
    <message>
        <source>Orvelle: English verbs</source>
        <translation>Orvelle: İngilizce fiiller</translation>
    </message>
    <message>
        <source>Tenses conjugation test.</source>
        <translation>Zamanlar: çekim testi.</translation>
    </message>
    <message>
        <source>Find the conjugated form of the simple past (preterite) and the past participle of randomly selected verbs.</source>
        <translation>Rastgele seçilen fiillerin geçmiş zaman (simple past) ve geçmiş zaman ortacı (past participle) biçimlerini bulun.</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The label above the question before the first one is asked.</extracomment>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Infinitive</source>
        <extracomment>The label of the verb asked; about 12 letters fit.</extracomment>
        <translation>Mastar</translation>
    </message>
    <message>
        <source>Simple past</source>
        <extracomment>The tense (past simple, preterite), as schools name it; about 12 letters fit.</extracomment>
        <translation>Geçmiş zaman</translation>
    </message>
    <message>
        <source>Past participle</source>
        <extracomment>The past participle, as schools name it; about 12 letters fit.</extracomment>
        <translation>Ortaç (V3)</translation>
    </message>
    <message>
        <source> Irregular verbs only</source>
        <extracomment>Keep the leading blank; about 20 letters fit.</extracomment>
        <translation> Yalnız düzensizler</translation>
    </message>
    <message>
        <source>Evaluation:</source>
        <extracomment>The heading of the score box; about 10 letters fit.</extracomment>
        <translation>Sonuç:</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>Score box: questions asked so far; about 10 letters fit.</extracomment>
        <translation>Sorular</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>score</comment>
        <extracomment>Score box: answers right so far; about 10 letters fit.</extracomment>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>False</source>
        <comment>score</comment>
        <extracomment>Score box: answers wrong so far; about 10 letters fit.</extracomment>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>Score box: the share of right answers; about 10 letters fit.</extracomment>
        <translation>Başarı</translation>
    </message>
    <message>
        <source>Correct</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are right; about 10 letters fit.</extracomment>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>False</source>
        <comment>verdict</comment>
        <extracomment>Yes/no test: the learner&apos;s verdict that the forms shown are wrong; about 10 letters fit.</extracomment>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Regular/Irregular test</source>
        <translation>&amp;Düzenli/düzensiz testi</translation>
    </message>
    <message>
        <source>Tenses &amp;yes/no test</source>
        <translation>Zamanlar: &amp;evet/hayır testi</translation>
    </message>
    <message>
        <source>Tenses &amp;conjugation test</source>
        <translation>Zamanlar: &amp;çekim testi</translation>
    </message>
    <message>
        <source>Tenses &amp;alternate forms test</source>
        <translation>Zamanlar: ç&amp;ift biçim testi</translation>
    </message>
    <message>
        <source>Review &amp;mistakes</source>
        <translation>&amp;Hataları tekrarla</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>İ&amp;lerleme</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>Number of &amp;questions ...</source>
        <translation>&amp;Soru sayısı ...</translation>
    </message>
    <message>
        <source>Number of &amp;list items</source>
        <translation>&amp;Liste öğesi sayısı</translation>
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
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>No test can be started: the verb table could not be read.

Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this folder:
%1</source>
        <translation>Hiçbir test başlatılamıyor: fiil tablosu okunamadı.

Vokaro regular.txt, irregular.txt, regular.dat ve irregular.dat dosyalarını şu klasörden okur:
%1</translation>
    </message>
    <message>
        <source>Put the four files there, or correct the one the error named, and start Vokaro again.</source>
        <translation>Dört dosyayı oraya koyun ya da hatada adı geçen dosyayı düzeltin ve Vokaro&apos;yu yeniden başlatın.</translation>
    </message>
    <message>
        <source>Verb files</source>
        <translation>Fiil dosyaları</translation>
    </message>
    <message>
        <source>English verbs test</source>
        <translation>İngilizce fiil testi</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Soru sayısı</translation>
    </message>
    <message>
        <source>About &quot;Vokaro&quot;</source>
        <translation>“Vokaro” hakkında</translation>
    </message>
    <message>
        <source>Orvelle: English verbs exercice generator.<byte value="xd"/>
Version %1</source>
        <translation>Orvelle: İngilizce fiil alıştırmaları.<byte value="xd"/>
Sürüm %1</translation>
    </message>
    <message>
        <source>Question %1/%2</source>
        <extracomment>The question&apos;s number, then how many the test has.</extracomment>
        <translation>Soru %1/%2</translation>
    </message>
    <message>
        <source>Regular/irregular verbs test</source>
        <translation>Düzenli/düzensiz fiil testi</translation>
    </message>
    <message>
        <source>In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past participle.</source>
        <translation>Rastgele seçilmiş bir fiil listesinde geçmiş zamanı ve/veya geçmiş zaman ortacı düzenli/düzensiz olanları bulun.</translation>
    </message>
    <message>
        <source>Tenses yes/no test</source>
        <translation>Zamanlar: evet/hayır testi</translation>
    </message>
    <message>
        <source>Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or not.</source>
        <translation>Gösterilen fiillerin geçmiş zaman ve geçmiş zaman ortacı biçimlerinin doğru olup olmadığını seçin.</translation>
    </message>
    <message>
        <source>Tenses Conjugation test</source>
        <translation>Zamanlar: çekim testi</translation>
    </message>
    <message>
        <source>Enter the conjugated form of the simple past and the past participle of randomly selected verbs.</source>
        <translation>Rastgele seçilen fiillerin geçmiş zaman ve geçmiş zaman ortacı biçimlerini yazın.</translation>
    </message>
    <message>
        <source>Tenses alternate forms test</source>
        <translation>Zamanlar: çift biçim testi</translation>
    </message>
    <message>
        <source>Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for these tenses.</source>
        <translation>Bu zamanlarda birden çok çekimi olan fiillerin tüm geçmiş zaman ve geçmiş zaman ortacı biçimlerini yazın.</translation>
    </message>
    <message>
        <source>Verbs marked in the lists:</source>
        <translation>Listelerde işaretlenen fiiller:</translation>
    </message>
    <message>
        <source>Missed questions:</source>
        <translation>Yanlış yanıtlanan sorular:</translation>
    </message>
    <message numerus="yes">
        <source>Review &amp;mistakes (%n due)</source>
        <translation>
            <numerusform>&amp;Hataları tekrarla (%n bekliyor)</numerusform>
        </translation>
    </message>
    <message>
        <source>Speak the infinitive, after the answer the accepted forms: %1</source>
        <translation>Mastarı, yanıttan sonra da kabul edilen biçimleri seslendir: %1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Seslendir</translation>
    </message>
    <message>
        <source>&amp;Speak</source>
        <translation>&amp;Seslendir</translation>
    </message>
    <message>
        <source>Enter the simple past and the past participle of the verbs you missed that are due now. Each right answer puts a verb off for longer.</source>
        <translation>Yanlış yaptığınız ve tekrarı gelen fiillerin geçmiş zamanını ve geçmiş zaman ortacını yazın. Her doğru yanıt fiili daha uzun süre erteler.</translation>
    </message>
</context>
<context>
    <name>TooFewVerbs</name>
    <message>
        <source>Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.</source>
        <translation>Veri dosyalarına eklenen fiiller Vokaro&apos;nun bir sonraki başlatılışından itibaren sayılır: fiil dosyaları başlangıçta okunur.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the table fit the %1, but it has %2 questions.</source>
        <extracomment>%n verbs fit, %1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>
            <numerusform>Tablodaki fiillerden yalnızca %n tanesi “%1” için uygun, ama testin soru sayısı %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n verbs of the group &quot;%1&quot; fit the %2, but it has %3 questions.</source>
        <extracomment>%n verbs fit, %1 is the group&apos;s name, %2 the test&apos;s title, %3 its number of questions.</extracomment>
        <translation>
            <numerusform>“%1” grubundaki fiillerden yalnızca %n tanesi “%2” için uygun, ama testin soru sayısı %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>set the number of questions to %1 or less (Settings, &quot;Number of questions ...&quot;)</source>
        <extracomment>The first of the remedies, joined by &quot;, or &quot;; the first letter is made a capital.</extracomment>
        <translation>soru sayısını %1 veya daha aza indirin (Ayarlar, “Soru sayısı ...”)</translation>
    </message>
    <message>
        <source>clear &quot;Irregular verbs only&quot;</source>
        <translation>“Yalnız düzensizler” işaretini kaldırın</translation>
    </message>
    <message>
        <source>choose another group (Settings, &quot;Verbs&quot;)</source>
        <translation>başka bir grup seçin (Ayarlar, “Fiiller”)</translation>
    </message>
    <message>
        <source>%1, then choose the test again.</source>
        <extracomment>%1 is one remedy or several joined by &quot;, or &quot;.</extracomment>
        <translation>%1, sonra testi yeniden seçin.</translation>
    </message>
    <message>
        <source>, or </source>
        <translation> ya da </translation>
    </message>
    <message numerus="yes">
        <source>Each list of the list test holds %n different verbs, but the verb table has only %1.</source>
        <extracomment>%n different verbs in a list, %1 verbs in the table.</extracomment>
        <translation>
            <numerusform>Liste testinin her listesinde %n farklı fiil var, ama fiil tablosunda yalnızca %1 fiil var.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose fewer list items (Settings, &quot;Number of list items&quot;), then choose the test again.</source>
        <translation>Daha az liste öğesi seçin (Ayarlar, “Liste öğesi sayısı”), sonra testi yeniden seçin.</translation>
    </message>
</context>
<context>
    <name>VerbsMenu</name>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Fiiller</translation>
    </message>
    <message>
        <source>&amp;All verbs</source>
        <translation>&amp;Tüm fiiller</translation>
    </message>
    <message>
        <source>&amp;No change: cut, cut, cut</source>
        <translation>&amp;Değişmeyenler: cut, cut, cut</translation>
    </message>
    <message>
        <source>&amp;Past = participle: keep, kept, kept</source>
        <translation>&amp;Geçmiş zaman = ortaç: keep, kept, kept</translation>
    </message>
    <message>
        <source>&amp;Vowel change i, a, u: sing, sang, sung</source>
        <translation>&amp;Ünlü değişimi i, a, u: sing, sang, sung</translation>
    </message>
    <message>
        <source>Participle in -n or -&amp;en: break, broke, broken</source>
        <translation>-n veya -&amp;en ile biten ortaç: break, broke, broken</translation>
    </message>
    <message>
        <source>My &amp;review</source>
        <translation>Tek&amp;rarlarım</translation>
    </message>
</context>
</TS>
