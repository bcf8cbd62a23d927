<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Sample</name>
    <message>
        <source>Not translated yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>Скопировано %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bold&lt;/b&gt; and plain</source>
        <translation>Жирный и обычный</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Fine %1</source>
        <translation>Хорошо %1</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Saved in your Keychain</source>
        <translation>Сохранено в связке ключей</translation>
    </message>
    <message>
        <source>Calendar access off</source>
        <translation>Доступ к календарю выключен</translation>
    </message>
    <message>
        <source>Click to connect</source>
        <translation>Нажмите, чтобы подключиться</translation>
    </message>
    <message>
        <source>Click to open Calendar</source>
        <translation>Нажмите, чтобы открыть Календарь</translation>
    </message>
    <message>
        <source>Open Calendar App</source>
        <translation>Открыть приложение календаря</translation>
    </message>
    <message>
        <source>Gone from the sources</source>
        <translation>Больше нет в исходниках</translation>
    </message>
</context>
</TS>
