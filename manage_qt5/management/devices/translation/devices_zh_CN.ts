<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CDevLoginCfg</name>
    <message>
        <source>Default User Names and Passwords</source>
        <translation>默认用户名和密码</translation>
    </message>
    <message>
        <source>If you have changed the user name and password for a camera,you should add them to this list</source>
        <translation>如果您更改了摄像机的用户名和密码，请将其添加到此列表</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDeviceInfo</name>
    <message>
        <source>&lt;p style=&quot;font-size: 18px; font-weight:bold; color:black;&quot;&gt;								&lt;br&gt;Hardware Device Summary:&lt;br&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size: 18px; font-weight:bold; color:black;&quot;&gt;								&lt;br&gt;硬件设备摘要：&lt;br&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hardware Device Name</source>
        <translation>硬件设备名称</translation>
    </message>
    <message>
        <source>Video
Channels</source>
        <translation>视频
通道</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Device
Driver</source>
        <translation>设备
驱动</translation>
    </message>
    <message>
        <source>Zelkor</source>
        <translation>Zelkor</translation>
    </message>
</context>
<context>
    <name>CHardwareProperties</name>
    <message>
        <source>Zelkor</source>
        <translation>Zelkor</translation>
    </message>
    <message>
        <source>Hardware Properties</source>
        <translation>硬件属性</translation>
    </message>
    <message>
        <source>Name and Video Channels</source>
        <translation>名称和视频通道</translation>
    </message>
    <message>
        <source>Network and Device Type</source>
        <translation>网络和设备类型</translation>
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
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Hardware name and video channels</source>
        <translation>硬件名称和视频通道</translation>
    </message>
    <message>
        <source>Hardware name:</source>
        <translation>硬件名称：</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Use default HTTP port</source>
        <translation>使用默认 HTTP 端口</translation>
    </message>
    <message>
        <source>Use default RTSP port</source>
        <translation>使用默认 RTSP 端口</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP 端口：</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>RTSP 端口：</translation>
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
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Hardware type:</source>
        <translation>硬件类型：</translation>
    </message>
    <message>
        <source>Serial number (Mac address):</source>
        <translation>序列号（MAC 地址）：</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Have exceeded the maximum number of channels supported, please disable other channels</source>
        <translation>已超过支持的最大通道数，请禁用其他通道</translation>
    </message>
    <message>
        <source>Name already exists, modify the invalid!</source>
        <translation>名称已存在，请修改！</translation>
    </message>
    <message>
        <source>Device information modify failed!</source>
        <translation>设备信息修改失败！</translation>
    </message>
    <message>
        <source>Enter HTTP and RTSP ports from 1 to 65535.</source>
        <translation>请输入 1 到 65535 之间的 HTTP 和 RTSP 端口。</translation>
    </message>
</context>
<context>
    <name>CModifyDev</name>
    <message>
        <source>Modify Device Configuration Information</source>
        <translation>修改设备配置信息</translation>
    </message>
    <message>
        <source>DHCP Eanble</source>
        <translation>启用 DHCP</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>DNS:</source>
        <translation>DNS：</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP 端口：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Enter complete addresses (four numbers from 0 to 255).</source>
        <translation>请输入完整的地址（四个 0 到 255 之间的数字）。</translation>
    </message>
    <message>
        <source>Enter the HTTP and RTSP ports.</source>
        <translation>请输入 HTTP 和 RTSP 端口。</translation>
    </message>
    <message>
        <source>Connecting device failed</source>
        <translation>连接设备失败</translation>
    </message>
    <message>
        <source>User name or Password error</source>
        <translation>用户名或密码错误</translation>
    </message>
    <message>
        <source>Modification fails</source>
        <translation>修改失败</translation>
    </message>
</context>
</TS>
