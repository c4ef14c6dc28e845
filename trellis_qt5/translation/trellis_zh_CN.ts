<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Calendar</name>
    <message>
        <source>Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec</source>
        <translation>1月;2月;3月;4月;5月;6月;7月;8月;9月;10月;11月;12月</translation>
    </message>
    <message>
        <source>Sun;Mon;Tue;Wed;Thu;Fri;Sat</source>
        <translation>日;一;二;三;四;五;六</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1年%2月</translation>
    </message>
</context>
<context>
    <name>CalendarPicker</name>
    <message>
        <source>Go to</source>
        <translation>跳转</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Independent Window</source>
        <translation>独立窗口</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>关闭标签页</translation>
    </message>
</context>
<context>
    <name>TabWidget</name>
    <message>
        <source>New Tab</source>
        <translation>新建标签页</translation>
    </message>
</context>
<context>
    <name>TimeLine</name>
    <message>
        <source>Left to Middle</source>
        <translation>左侧移至中线</translation>
    </message>
    <message>
        <source>Right to Middle</source>
        <translation>右侧移至中线</translation>
    </message>
    <message>
        <source>MM-dd</source>
        <translation>MM-dd</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>ToolBoxItemHead</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>TwoCalendarPicker</name>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>跳转</translation>
    </message>
</context>
</TS>
