<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Calendar</name>
    <message>
        <source>Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec</source>
        <translation>Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec</translation>
    </message>
    <message>
        <source>Sun;Mon;Tue;Wed;Thu;Fri;Sat</source>
        <translation>Sun;Mon;Tue;Wed;Thu;Fri;Sat</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
</context>
<context>
    <name>CalendarPicker</name>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Independent Window</source>
        <translation>Independent Window</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Close Tab</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>New Tab</source>
        <translation>New Tab</translation>
    </message>
</context>
<context>
    <name>TimeLine</name>
    <message>
        <source>Left to Middle</source>
        <translation>Left to Middle</translation>
    </message>
    <message>
        <source>Right to Middle</source>
        <translation>Right to Middle</translation>
    </message>
    <message>
        <source>MM-dd</source>
        <translation>MM-dd</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Span</translation>
    </message>
</context>
<context>
    <name>ToolBoxItemHead</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TwoCalendarPicker</name>
    <message>
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
</context>
</TS>
