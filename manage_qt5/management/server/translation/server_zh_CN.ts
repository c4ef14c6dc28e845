<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CLogs</name>
    <message>
        <source>System log</source>
        <translation>系统日志</translation>
    </message>
    <message>
        <source>Operation log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>报警日志</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>User LogOut</source>
        <translation>用户注销</translation>
    </message>
    <message>
        <source>Start LiveView</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Stop LiveView</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>开始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation>导出录像</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>修改设备</translation>
    </message>
    <message>
        <source>Add Role</source>
        <translation>添加角色</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>删除角色</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>磁盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>Logs Control:</source>
        <translation>日志查询：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>日志类型</translation>
    </message>
</context>
<context>
    <name>CServerInfo</name>
    <message>
        <source>Server Access Summary:</source>
        <translation>服务器访问概要：</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>本地端口</translation>
    </message>
    <message>
        <source>Internet Access</source>
        <translation>互联网访问</translation>
    </message>
    <message>
        <source>Internet Address</source>
        <translation>互联网地址</translation>
    </message>
    <message>
        <source>Internet Port</source>
        <translation>互联网端口</translation>
    </message>
    <message>
        <source>Max. No. of Clients</source>
        <translation>最大客户端数</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>您已修改了配置。是否保存修改并应用到系统？</translation>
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
        <source>Database error, modify server access failure!</source>
        <translation>数据库错误，修改服务器访问失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Restart Service failed</source>
        <translation>重启服务失败</translation>
    </message>
    <message>
        <source>Service Restart...</source>
        <translation>服务重启中...</translation>
    </message>
    <message>
        <source>Database error, the server access records cannot be read!</source>
        <translation>数据库错误，无法读取服务器访问记录！</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>无法连接数据库。</translation>
    </message>
    <message>
        <source>The database did not take the changes; none of them was kept.</source>
        <translation>数据库未接受这些更改；均未保存。</translation>
    </message>
    <message>
        <source>The server %1 was removed elsewhere; its changes were not saved.</source>
        <translation>服务器 %1 已在别处被删除；其更改未保存。</translation>
    </message>
</context>
<context>
    <name>CServices</name>
    <message>
        <source>Service Control:</source>
        <translation>服务控制：</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>服务名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Service Start/Stop</source>
        <translation>服务启动/停止</translation>
    </message>
    <message>
        <source>Service Restart</source>
        <translation>服务重启</translation>
    </message>
</context>
<context>
    <name>CServicesTable</name>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Service failed to start, modify the service port</source>
        <translation>服务启动失败，请修改服务端口</translation>
    </message>
    <message>
        <source>Stop Service Failed</source>
        <translation>停止服务失败</translation>
    </message>
    <message>
        <source>Start Service Failed</source>
        <translation>启动服务失败</translation>
    </message>
    <message>
        <source>Restart Service successfully</source>
        <translation>重启服务成功</translation>
    </message>
    <message>
        <source>Service does not exist!</source>
        <translation>服务不存在！</translation>
    </message>
    <message>
        <source>Registration Service Failed</source>
        <translation>注册服务失败</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Service Error</source>
        <translation>服务错误</translation>
    </message>
    <message>
        <source>No Service</source>
        <translation>无服务</translation>
    </message>
    <message>
        <source>Registration Service</source>
        <translation>注册服务</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>已启动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
</context>
</TS>
