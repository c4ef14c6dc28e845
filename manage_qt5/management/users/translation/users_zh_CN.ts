<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAddUser</name>
    <message>
        <source>Add New Users</source>
        <translation>添加新用户</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Add New Users&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;添加新用户&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This wizard will help you add individual users so they can access&lt;br&gt;					  the system using the Zelkor Client applications.&lt;/p&gt;</source>
        <translation>&lt;p&gt;本向导将帮助您添加单个用户，使其能够&lt;br&gt;					  通过 Zelkor 客户端应用程序访问系统。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>CUserAccess</name>
    <message>
        <source>Client access settings</source>
        <translation>客户端访问设置</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Edit views</source>
        <translation>编辑视图</translation>
    </message>
    <message>
        <source>Management Application access</source>
        <translation>管理程序访问</translation>
    </message>
    <message>
        <source>Administrator Access</source>
        <translation>管理员访问</translation>
    </message>
    <message>
        <source>Edit shared views</source>
        <translation>编辑共享视图</translation>
    </message>
    <message>
        <source>Edit private views</source>
        <translation>编辑私有视图</translation>
    </message>
</context>
<context>
    <name>CUserBasicInfo</name>
    <message>
        <source>User information</source>
        <translation>用户信息</translation>
    </message>
    <message>
        <source>Super Administrator Users</source>
        <translation>超级管理员用户</translation>
    </message>
    <message>
        <source>Administrator Users</source>
        <translation>管理员用户</translation>
    </message>
    <message>
        <source>Basic Users</source>
        <translation>普通用户</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Password(repeat):</source>
        <translation>密码（重复）：</translation>
    </message>
    <message>
        <source>User type:</source>
        <translation>用户类型：</translation>
    </message>
</context>
<context>
    <name>CUserEdit</name>
    <message>
        <source>&lt;p&gt;&amp;nbsp;&lt;span style=&quot;font-size: 18px; font-weight:bold;&quot;&gt;Add users&lt;/span&gt;&lt;br&gt;								&amp;nbsp;choose &quot;Basic Users&quot;,it can be used for client login&quot;&lt;br&gt;								&amp;nbsp;choose &quot;Administrator Users&quot;,it can be used for landing and configuration management&quot;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&amp;nbsp;&lt;span style=&quot;font-size: 18px; font-weight:bold;&quot;&gt;添加用户&lt;/span&gt;&lt;br&gt;								&amp;nbsp;选择“普通用户”，可用于客户端登录&lt;br&gt;								&amp;nbsp;选择“管理员用户”，可用于登录和配置管理&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Administrator Users</source>
        <translation>管理员用户</translation>
    </message>
    <message>
        <source>Basic Users</source>
        <translation>普通用户</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
        <source>Password mismatch!</source>
        <translation>密码不一致！</translation>
    </message>
    <message>
        <source>The user already exists!</source>
        <translation>该用户已存在！</translation>
    </message>
    <message>
        <source>Add user successfully</source>
        <translation>添加用户成功</translation>
    </message>
    <message>
        <source>No permission!</source>
        <translation>没有权限！</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Super users can not delete!</source>
        <translation>超级用户不能删除！</translation>
    </message>
    <message>
        <source>Delete this user?</source>
        <translation>删除该用户？</translation>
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
        <source>Connect to the database fails</source>
        <translation>连接数据库失败</translation>
    </message>
</context>
<context>
    <name>CUserInfo</name>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>用户类型</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Edit Views</source>
        <translation>编辑视图</translation>
    </message>
    <message>
        <source>Edit Shared
Views</source>
        <translation>编辑共享
视图</translation>
    </message>
    <message>
        <source>Edit Private
Views</source>
        <translation>编辑私有
视图</translation>
    </message>
    <message>
        <source>Access to Cameras</source>
        <translation>摄像机访问</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Manual
Recording</source>
        <translation>手动
录像</translation>
    </message>
    <message>
        <source>AVI
Export</source>
        <translation>AVI
导出</translation>
    </message>
    <message>
        <source>Subscribe
Alarm</source>
        <translation>订阅
报警</translation>
    </message>
    <message>
        <source>User Access Summary:</source>
        <translation>用户访问概要：</translation>
    </message>
    <message>
        <source>Group Access Summary:</source>
        <translation>组访问概要：</translation>
    </message>
    <message>
        <source>%1 Access Summary:</source>
        <translation>%1 的访问概要：</translation>
    </message>
    <message>
        <source>Camera and Feature Access Details:</source>
        <translation>摄像机与功能访问详情：</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>连接数据库失败</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>所有摄像机</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>超级用户</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>您已更改了配置。是否保存更改并应用到系统？</translation>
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
        <source>Database error, the changes were not saved!</source>
        <translation>数据库错误，更改未保存！</translation>
    </message>
    <message>
        <source>The user was changed or removed elsewhere, the changes were not saved!</source>
        <translation>该用户已在别处被修改或删除，更改未保存！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <source>The user %1 does not exist any more.</source>
        <translation>用户 %1 已不存在。</translation>
    </message>
</context>
<context>
    <name>CUserSet</name>
    <message>
        <source>User Properties - %1</source>
        <translation>用户属性 - %1</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>用户信息</translation>
    </message>
    <message>
        <source>General Access Properties</source>
        <translation>常规访问属性</translation>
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
        <source>Please input user name!</source>
        <translation>请输入用户名！</translation>
    </message>
    <message>
        <source>Please input password!</source>
        <translation>请输入密码！</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>密码不一致！</translation>
    </message>
    <message>
        <source>The user already exists!</source>
        <translation>该用户已存在！</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Modify the user fails!</source>
        <translation>修改用户失败！</translation>
    </message>
    <message>
        <source>Database error, the changes were not saved!</source>
        <translation>数据库错误，更改未保存！</translation>
    </message>
    <message>
        <source>The user could not be read!</source>
        <translation>无法读取该用户！</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>无法连接数据库。</translation>
    </message>
    <message>
        <source>The user was changed or removed elsewhere, the changes were not saved!</source>
        <translation>该用户已在别处被修改或删除，更改未保存！</translation>
    </message>
    <message>
        <source>The database cannot be reached; the user was not changed.</source>
        <translation>无法连接数据库；该用户未被修改。</translation>
    </message>
    <message>
        <source>The database did not take the changes; none of them was kept.</source>
        <translation>数据库未接受这些更改；均未保存。</translation>
    </message>
    <message>
        <source>The database refused to change the user; the user is kept as before.</source>
        <translation>数据库拒绝修改该用户；该用户保持不变。</translation>
    </message>
</context>
<context>
    <name>UserAddition</name>
    <message>
        <source>Add user failure</source>
        <translation>添加用户失败</translation>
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
        <source>The database refused to add the user; nothing of it was kept.</source>
        <translation>数据库拒绝添加该用户；未保存任何内容。</translation>
    </message>
    <message>
        <source>The database cannot be reached; the user was not added.</source>
        <translation>无法连接数据库；未添加该用户。</translation>
    </message>
</context>
<context>
    <name>UserDeletion</name>
    <message>
        <source>Remove user failed!</source>
        <translation>删除用户失败！</translation>
    </message>
    <message>
        <source>The user was removed, but some of its camera rights or views could not be removed!</source>
        <translation>用户已删除，但其部分摄像机权限或视图未能删除！</translation>
    </message>
    <message>
        <source>The database refused to delete the user; the user is kept as before.</source>
        <translation>数据库拒绝删除该用户；该用户保持不变。</translation>
    </message>
    <message>
        <source>The database cannot be reached; the user was not removed.</source>
        <translation>无法连接数据库；该用户未被删除。</translation>
    </message>
</context>
</TS>
