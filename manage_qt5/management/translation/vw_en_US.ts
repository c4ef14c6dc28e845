<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>VideoWnd</name>
    <message>
        <source>The camera is switched off</source>
        <translation>The camera is switched off</translation>
    </message>
    <message>
        <source>No video (%1)</source>
        <translation>No video (%1)</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Live view - %1</source>
        <translation>Live view - %1</translation>
    </message>
</context>
</TS>
