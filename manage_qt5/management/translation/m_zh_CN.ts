<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;Orvel&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;Orvel&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Orvel is made by Zelkor. All rights reserved.</source>
        <translation>Orvel 由 Zelkor 制作。保留所有权利。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CConfigWizard</name>
    <message>
        <source>Add Hardware</source>
        <translation>添加硬件</translation>
    </message>
    <message>
        <source>Use the wizard to scan your network for cameras and their channels.</source>
        <translation>使用向导在网络中搜索摄像机及其通道。</translation>
    </message>
    <message>
        <source>The wizard automatically adds detected cameras to your system.</source>
        <translation>向导会自动将检测到的摄像机添加到系统中。</translation>
    </message>
    <message>
        <source>Configure Video Storage</source>
        <translation>配置视频存储</translation>
    </message>
    <message>
        <source>Define the quality of recorded video,when you want to record it and where you want to store it.</source>
        <translation>设置录像的质量、录像时间以及存储位置。</translation>
    </message>
    <message>
        <source>Manage User Access</source>
        <translation>管理用户访问</translation>
    </message>
    <message>
        <source>Create users for your system.</source>
        <translation>为系统创建用户。</translation>
    </message>
    <message>
        <source>Video Tutorials</source>
        <translation>视频教程</translation>
    </message>
    <message>
        <source>View our video tutorials to learn more on each of the four wizards.</source>
        <translation>观看视频教程，进一步了解这四个向导。</translation>
    </message>
    <message>
        <source>Does not support</source>
        <translation>不支持</translation>
    </message>
</context>
<context>
    <name>CDeviceOperation</name>
    <message>
        <source>Default(2x2)</source>
        <translation>默认(2x2)</translation>
    </message>
</context>
<context>
    <name>CInfoSet</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>The application must be restarted before the new language settings are applied.</source>
        <translation>新的语言设置需要重启程序后才能生效。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The application must be restarted before the new language settings are applied, Whether to restart?</source>
        <translation>新的语言设置需要重启程序后才能生效，是否现在重启？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The program was not restarted, so the language was not changed.</source>
        <translation>程序未重新启动，因此语言未更改。</translation>
    </message>
</context>
<context>
    <name>CLogin</name>
    <message>
        <source>Login to Management Application</source>
        <translation>登录管理程序</translation>
    </message>
    <message>
        <source>The first landing of the system, please add users</source>
        <translation>首次登录系统，请添加用户</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Save Username</source>
        <translation>保存用户名</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <source>Please input user name!</source>
        <translation>请输入用户名！</translation>
    </message>
    <message>
        <source>Please input password!</source>
        <translation>请输入密码！</translation>
    </message>
    <message>
        <source>Please input Confirm password!</source>
        <translation>请输入确认密码！</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Add user failure</source>
        <translation>添加用户失败</translation>
    </message>
    <message>
        <source>Failed to login.Check your user name and password.</source>
        <translation>登录失败，请检查用户名和密码。</translation>
    </message>
    <message>
        <source>Basic users can not login.</source>
        <translation>普通用户不能登录。</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>连接数据库失败</translation>
    </message>
</context>
<context>
    <name>CMenuAndToolBar</name>
    <message>
        <source>menubar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Import Configuration...</source>
        <translation>导入配置...</translation>
    </message>
    <message>
        <source>Export Configuration...</source>
        <translation>导出配置...</translation>
    </message>
    <message>
        <source>Collapse All Nodes</source>
        <translation>折叠所有节点</translation>
    </message>
    <message>
        <source>log Out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Restart Recording Server service</source>
        <translation>重启录像服务器服务</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Add Hardware...</source>
        <translation>添加硬件...</translation>
    </message>
    <message>
        <source>Configure storage...</source>
        <translation>配置存储...</translation>
    </message>
    <message>
        <source>Manage user access...</source>
        <translation>管理用户访问...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Reset Application Layout</source>
        <translation>重置程序布局</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>帮助...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Hardware Devices</source>
        <translation>硬件设备</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>存储信息</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Server Access</source>
        <translation>服务器访问</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>注销</translation>
    </message>
</context>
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
    <message>
        <source>%1 could not be run.</source>
        <translation>无法运行 %1。</translation>
    </message>
    <message>
        <source>%1 ended with the code %2.</source>
        <translation>%1 已结束，退出代码 %2。</translation>
    </message>
    <message>
        <source>The service registry cannot be read.</source>
        <translation>无法读取服务注册表。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>缺少 %1。</translation>
    </message>
    <message>
        <source>The service wrote no message while starting.</source>
        <translation>该服务在启动时未写入任何消息。</translation>
    </message>
    <message>
        <source>The service&apos;s last message: %1</source>
        <translation>该服务的最后一条消息：%1</translation>
    </message>
</context>
<context>
    <name>CSQLOperating</name>
    <message>
        <source>The database settings are too long; nothing was exported or imported.</source>
        <translation>数据库设置过长，未导出或导入任何内容。</translation>
    </message>
    <message>
        <source>The option file of the database tool cannot be written: %1</source>
        <translation>无法写入数据库工具的选项文件：%1</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder of %1: %2</source>
        <translation>无法在 %1 所在的文件夹中写入：%2</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 未能启动：%2</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 ms and was stopped.</source>
        <translation>%1 未在 %2 毫秒内完成，已被停止。</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 崩溃：%2</translation>
    </message>
    <message>
        <source>%1 ended with %2: %3</source>
        <translation>%1 以 %2 结束：%3</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>The configuration was not changed.</source>
        <translation>配置未被更改。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 does not end as a complete dump does.</source>
        <translation>%1 的结尾不是完整备份的结尾。</translation>
    </message>
    <message>
        <source>The database cannot be reached: %1</source>
        <translation>无法连接数据库：%1</translation>
    </message>
    <message>
        <source>The scratch schema %1 cannot be made: %2</source>
        <translation>无法创建临时数据库 %1：%2</translation>
    </message>
    <message>
        <source>The file holds no tables of this database.</source>
        <translation>该文件不包含此数据库的任何表。</translation>
    </message>
    <message>
        <source>The imported tables cannot be put in place: %1</source>
        <translation>无法替换为导入的表：%1</translation>
    </message>
    <message>
        <source>The import account cannot be reset: %1.</source>
        <translation>无法重置导入账户：%1。</translation>
    </message>
</context>
<context>
    <name>CSaveTip</name>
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
    <name>Management</name>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;&lt;br&gt;Surveillance Server					 &lt;/span&gt;&lt;br&gt;&lt;br&gt;Use the wizards for guided configuration of key features. or advanced configuration					 for access to all configuration details.&lt;br&gt;					 You find both options in the navigation pane.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;&lt;br&gt;监控服务器 &lt;/span&gt;&lt;br&gt;&lt;br&gt;使用向导可引导您配置主要功能，使用高级配置可访问全部配置项。&lt;br&gt;这两种方式都在导航窗格中。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Add New Hardware Device</source>
        <translation>添加新硬件设备</translation>
    </message>
    <message>
        <source>Delete All Hardware</source>
        <translation>删除所有硬件</translation>
    </message>
    <message>
        <source>Delete Hardware Device</source>
        <translation>删除硬件设备</translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation>添加新用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Change User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Surveillance Server</source>
        <translation>监控服务器</translation>
    </message>
    <message>
        <source>Hardware Devices</source>
        <translation>硬件设备</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>存储信息</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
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
        <source>Data Delete failed, restart the server!</source>
        <translation>数据删除失败，将重启服务器！</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>服务器错误，将重启服务器！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The help cannot be opened: no program to show it is installed. The help is here:
%1</source>
        <translation>无法打开帮助：没有安装可显示它的程序。帮助位于：
%1</translation>
    </message>
    <message>
        <source>Delete All Hardware?</source>
        <translation>删除所有硬件？</translation>
    </message>
    <message>
        <source>Delete Hardware Device?</source>
        <translation>删除硬件设备？</translation>
    </message>
    <message>
        <source>Delete this user?</source>
        <translation>删除此用户？</translation>
    </message>
    <message>
        <source>Import Configuration...</source>
        <translation>导入配置...</translation>
    </message>
    <message>
        <source>Export Configuration...</source>
        <translation>导出配置...</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>连接数据库失败</translation>
    </message>
    <message>
        <source>There are %1 %2</source>
        <translation>共有 %1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n device</source>
        <translation>
            <numerusform>%n 个设备</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel</source>
        <translation>
            <numerusform>%n 个通道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n channels has been configured to store information</source>
        <translation>
            <numerusform>已有 %n 个通道配置了存储</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreCheck</name>
    <message>
        <source>Line %1 of the file holds the command %2 of the database client; a backup carries SQL only.</source>
        <translation>文件第 %1 行包含数据库客户端命令 %2；备份只能包含 SQL。</translation>
    </message>
    <message>
        <source>Line %1 of the file holds a command of the database client; a backup carries SQL only.</source>
        <translation>文件第 %1 行包含数据库客户端命令；备份只能包含 SQL。</translation>
    </message>
    <message>
        <source>Line %1 of the file reads a file of this computer (LOAD DATA LOCAL); a backup carries SQL only.</source>
        <translation>文件第 %1 行读取本机文件（LOAD DATA LOCAL）；备份只能包含 SQL。</translation>
    </message>
    <message>
        <source>Line %1 of the file holds a statement that no export writes (%2); a backup carries tables and their rows only.</source>
        <translation>文件第 %1 行包含导出从不写入的语句（%2）；备份只包含表及其数据行。</translation>
    </message>
    <message>
        <source>Line %1 of the file was refused: %2</source>
        <translation>文件第 %1 行被拒绝：%2</translation>
    </message>
    <message>
        <source>The tables cannot be compared: %1</source>
        <translation>无法比较表：%1</translation>
    </message>
    <message>
        <source>The file brings the trigger %1; a backup carries tables only.</source>
        <translation>文件带有触发器 %1；备份只能包含表。</translation>
    </message>
    <message>
        <source>The file brings the routine %1; a backup carries tables only.</source>
        <translation>文件带有存储过程 %1；备份只能包含表。</translation>
    </message>
    <message>
        <source>The file brings the event %1; a backup carries tables only.</source>
        <translation>文件带有事件 %1；备份只能包含表。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The file brings the view %1; a backup carries tables only.</source>
        <translation>文件带有视图 %1；备份只能包含表。</translation>
    </message>
    <message>
        <source>The file brings %1, which is no plain table (%2); a backup carries tables only.</source>
        <translation>文件带有 %1，它不是普通表（%2）；备份只能包含表。</translation>
    </message>
    <message>
        <source>The file brings the table %1, which this configuration does not have.</source>
        <translation>文件带有表 %1，而此配置中没有该表。</translation>
    </message>
    <message>
        <source>no column</source>
        <translation>无列</translation>
    </message>
    <message>
        <source>The table %1 in the file differs from this configuration&apos;s table in column %2: %3 instead of %4.</source>
        <translation>文件中的表 %1 与此配置的表在第 %2 列不同：为 %3，应为 %4。</translation>
    </message>
    <message>
        <source>The table %1 in the file has the keys %2 instead of %3.</source>
        <translation>文件中的表 %1 的键为 %2，应为 %3。</translation>
    </message>
    <message>
        <source>The table %1 in the file has the constraints %2 instead of %3.</source>
        <translation>文件中的表 %1 的约束为 %2，应为 %3。</translation>
    </message>
    <message>
        <source>The table %1 in the file uses the engine %2 instead of %3.</source>
        <translation>文件中的表 %1 使用存储引擎 %2，应为 %3。</translation>
    </message>
    <message>
        <source>The table %1 in the file has the table options %2 instead of %3.</source>
        <translation>文件中的表 %1 的表选项为 %2，应为 %3。</translation>
    </message>
    <message>
        <source>Line %1 of the file holds the control character %2, which no export writes outside a text.</source>
        <translation>文件第 %1 行包含控制字符 %2，导出从不会在文本之外写入此类字符。</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>无法将文件读到末尾。</translation>
    </message>
</context>
<context>
    <name>ServiceActions</name>
    <message>
        <source>The service %1 could not be stopped, so it was not started again.</source>
        <translation>无法停止服务 %1，因此未重新启动它。</translation>
    </message>
    <message>
        <source>The service %1 was stopped but could not be started again.</source>
        <translation>服务 %1 已停止，但无法再次启动。</translation>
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
        <source>The folder of the service registry cannot be used.</source>
        <translation>无法使用服务注册表所在的文件夹。</translation>
    </message>
    <message>
        <source>The service has written no messages (%1).</source>
        <translation>该服务没有写入任何消息（%1）。</translation>
    </message>
    <message>
        <source>Last messages of the service (%1):</source>
        <translation>该服务的最后几条消息（%1）：</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>正在启动 %1...</translation>
    </message>
    <message>
        <source>The service %1 could not be started.</source>
        <translation>无法启动服务 %1。</translation>
    </message>
    <message>
        <source>Stopping %1...</source>
        <translation>正在停止 %1...</translation>
    </message>
    <message>
        <source>The service %1 could not be stopped.</source>
        <translation>无法停止服务 %1。</translation>
    </message>
    <message>
        <source>Another start or stop of a service is still under way; %1 was left as it is.</source>
        <translation>另一个服务的启动或停止仍在进行中；%1 保持不变。</translation>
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
    <message>
        <source>The database accepted the connection, but the configuration could not be read from it.</source>
        <translation>数据库接受了连接，但无法从中读取配置。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The value of %1 in %2 is no port number.</source>
        <translation>%2 中 %1 的值不是端口号。</translation>
    </message>
</context>
</TS>
