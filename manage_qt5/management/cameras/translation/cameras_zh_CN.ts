<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CCameraProperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>摄像机属性</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Recording and Archiving Paths</source>
        <translation>录像和归档路径</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>文件夹名称过长，无法保存：%1</translation>
    </message>
</context>
<context>
    <name>CCameraSet</name>
    <message>
        <source>Camera Settings Summary:</source>
        <translation>摄像机设置摘要：</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>Record On</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>保留时间</translation>
    </message>
    <message>
        <source>Recording Path</source>
        <translation>录像路径</translation>
    </message>
    <message>
        <source>Archiving Path</source>
        <translation>归档路径</translation>
    </message>
</context>
<context>
    <name>CGeneral</name>
    <message>
        <source>General camera settings</source>
        <translation>摄像机常规设置</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>启用：</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>摄像机名称：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Name already exists, modify the invalid!</source>
        <translation>名称已存在，修改无效！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Have exceeded the maximum number of channels supported, please disable other channels</source>
        <translation>已超过支持的最大通道数，请禁用其他通道</translation>
    </message>
</context>
<context>
    <name>CRAPathSet</name>
    <message>
        <source>Recording settings</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>删除录像</translation>
    </message>
    <message>
        <source>Delete Archives</source>
        <translation>删除归档</translation>
    </message>
    <message>
        <source>Retention time:</source>
        <translation>保留时间：</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Recording path:</source>
        <translation>录像路径：</translation>
    </message>
    <message>
        <source>Archiving path:</source>
        <translation>归档路径：</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>It is recording or file does not exist, part delete failed</source>
        <translation>正在录像或文件不存在，部分删除失败</translation>
    </message>
    <message>
        <source>It is Archiving or file does not exist, part delete failed</source>
        <translation>正在归档或文件不存在，部分删除失败</translation>
    </message>
    <message>
        <source>This operation is not reversible, confirm the deletion?</source>
        <translation>此操作不可恢复，确认删除吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CRecordProperties</name>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Conditionally</source>
        <translation>按条件</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Timer recording</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Enable pre-recording</source>
        <translation>启用预录像</translation>
    </message>
    <message>
        <source>enable post-recording</source>
        <translation>启用录像后延时</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesRules</name>
    <message>
        <source>Database error </source>
        <translation>数据库错误 </translation>
    </message>
    <message>
        <source>Database error modify storage failure!</source>
        <translation>数据库错误，修改存储失败！</translation>
    </message>
    <message>
        <source>,modify storage</source>
        <translation>，修改存储</translation>
    </message>
    <message>
        <source>,modify device device</source>
        <translation>，修改设备</translation>
    </message>
    <message>
        <source> failure!</source>
        <translation> 失败！</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>服务器错误，请重启服务器！</translation>
    </message>
</context>
<context>
    <name>CameraRecords</name>
    <message>
        <source>ALWAYS</source>
        <translation>全天</translation>
    </message>
</context>
<context>
    <name>QEditBox</name>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>QPathEditButton</name>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You do not have permission to operate this path!</source>
        <translation>您没有操作此路径的权限！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
