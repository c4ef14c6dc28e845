<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tt" sourcelanguage="en">
<context>
    <name>Probe</name>
    <message>
        <source>Hello</source>
        <translation>from m</translation>
    </message>
    <message>
        <source>Only m</source>
        <translation>only in m</translation>
    </message>
</context>
</TS>
