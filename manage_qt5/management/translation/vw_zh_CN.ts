<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>VideoWnd</name>
    <message>
        <source>The camera is switched off</source>
        <translation>摄像机已关闭</translation>
    </message>
    <message>
        <source>No video (%1)</source>
        <translation>无视频（%1）</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Live view - %1</source>
        <translation>实时预览 - %1</translation>
    </message>
</context>
</TS>
