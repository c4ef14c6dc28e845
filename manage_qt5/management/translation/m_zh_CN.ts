<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CMonitoringService</name>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Mysql service is stopped,Start Service Failed</source>
        <translation>数据库服务已停止，启动服务失败</translation>
    </message>
    <message>
        <source>Mysql service Error</source>
        <translation>数据库服务错误</translation>
    </message>
    <message>
        <source>Mysql service does not exist!</source>
        <translation>数据库服务不存在！</translation>
    </message>
    <message>
        <source>Registration Mysql Service Failed</source>
        <translation>注册数据库服务失败</translation>
    </message>
    <message>
        <source>Orvel Service is stopped,whether to open service?</source>
        <translation>Orvel 服务已停止，是否启动服务？</translation>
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
        <source>Start Orvel Service Failed</source>
        <translation>启动 Orvel 服务失败</translation>
    </message>
    <message>
        <source>Orvel Service Error</source>
        <translation>Orvel 服务错误</translation>
    </message>
    <message>
        <source>Orvel Service does not exist!</source>
        <translation>Orvel 服务不存在！</translation>
    </message>
    <message>
        <source>Registration Orvel Service Failed</source>
        <translation>注册 Orvel 服务失败</translation>
    </message>
</context>
<context>
    <name>CWait</name>
    <message>
        <source>Export Configuration</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>This action will overwrite the current data, to determine whether</source>
        <translation>此操作将覆盖当前数据，是否继续？</translation>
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
        <source>Import Configuration</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export Configuration Success!</source>
        <translation>导出配置成功！</translation>
    </message>
    <message>
        <source>Export Configuration failed!</source>
        <translation>导出配置失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Import Configuration Success!</source>
        <translation>导入配置成功！</translation>
    </message>
    <message>
        <source>Import Configuration failed!</source>
        <translation>导入配置失败！</translation>
    </message>
    <message>
        <source>Restart service...</source>
        <translation>正在重启服务...</translation>
    </message>
    <message>
        <source>Restart Service successfully!</source>
        <translation>重启服务成功！</translation>
    </message>
</context>
<context>
    <name>VacApplication</name>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The program is already running</source>
        <translation>程序已在运行</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Detect Services...</source>
        <translation>正在检测服务...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>连接数据库失败</translation>
    </message>
    <message>
        <source>The value of %1 in %2 is too long.</source>
        <translation>%2 中 %1 的值太长。</translation>
    </message>
</context>
<context>
    <name>CLogin</name>
    <message>
        <source>Connect to the database fails</source>
        <translation>连接数据库失败</translation>
    </message>
</context>
<context>
    <name>Management</name>
    <message>
        <source>Connect to the database fails</source>
        <translation>连接数据库失败</translation>
    </message>
</context>
</TS>
