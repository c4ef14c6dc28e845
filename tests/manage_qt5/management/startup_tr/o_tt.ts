<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tt" sourcelanguage="en">
<context>
    <name>Probe</name>
    <message>
        <source>Hello</source>
        <translation>from o</translation>
    </message>
    <message>
        <source>Only o</source>
        <translation>only in o</translation>
    </message>
</context>
</TS>
