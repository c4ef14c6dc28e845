<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>VideoWnd</name>
    <message>
        <source>The camera is switched off</source>
        <translation>Die Kamera ist ausgeschaltet</translation>
    </message>
    <message>
        <source>No video (%1)</source>
        <translation>Kein Video (%1)</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Live view - %1</source>
        <translation>Live-Ansicht - %1</translation>
    </message>
</context>
</TS>
