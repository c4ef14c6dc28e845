<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAddComplete</name>
    <message>
        <source>Configuring your system...</source>
        <translation>正在配置您的系统...</translation>
    </message>
    <message>
        <source>Setting up storage and adding cameras...</source>
        <translation>正在设置存储并添加摄像机...</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Database error, add a device failure!</source>
        <translation>数据库错误，添加设备失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>服务器错误，请重启服务器！</translation>
    </message>
    <message>
        <source>Your devices are ready to use</source>
        <translation>您的设备已可以使用</translation>
    </message>
    <message>
        <source>Your devices could not be added</source>
        <translation>无法添加您的设备</translation>
    </message>
    <message>
        <source>No devices were added</source>
        <translation>未添加任何设备</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) not added, as their channels would pass the channel limit:</source>
        <translation>
            <numerusform>%n 台设备未添加，因为其通道将超过通道上限：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) not added, as they already exist:</source>
        <translation>
            <numerusform>%n 台设备未添加，因为它们已存在：</numerusform>
        </translation>
    </message>
    <message>
        <source>You have now successfully added %1 %2 to your system. Maximum %3 channels can be added.</source>
        <translation>您已成功向系统添加 %1、%2。最多可添加 %3 个通道。</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n 个设备</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n 个通道</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added: the configuration database did not take the devices. Your system is as it was.</source>
        <translation>未添加任何内容：配置数据库未接受这些设备。系统保持原样。</translation>
    </message>
    <message>
        <source>No device and no channel were added to your system.</source>
        <translation>未向系统添加任何设备或通道。</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) added under another name, as theirs was taken:</source>
        <translation>
            <numerusform>%n 台设备因名称已被占用，以其他名称添加：</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 已存为 %2</translation>
    </message>
</context>
<context>
    <name>CAddHardware</name>
    <message>
        <source>Add Hardware</source>
        <translation>添加硬件</translation>
    </message>
    <message>
        <source>Previous</source>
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
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The stored devices could not be read, so devices that are already stored are not marked here. Adding them will still be refused.</source>
        <translation>无法读取已存储的设备，因此此处不会标记已存储的设备。添加这些设备仍会被拒绝。</translation>
    </message>
</context>
<context>
    <name>CAddType</name>
    <message>
        <source>How do you want to add new hardware?</source>
        <translation>您希望如何添加新硬件？</translation>
    </message>
    <message>
        <source>Scan for hardware</source>
        <translation>扫描硬件</translation>
    </message>
    <message>
        <source>Orvel will Scan your network for available hardware. You can extend the scan to include other networks. When the scan is complete, select which hardware you want to add.</source>
        <translation>Orvel 将扫描您的网络以查找可用硬件。您可以将扫描扩展到其他网络。扫描完成后，选择要添加的硬件。</translation>
    </message>
    <message>
        <source>Manually specify the hardware to add</source>
        <translation>手动指定要添加的硬件</translation>
    </message>
    <message>
        <source>Use this option if you know the Device address or domain name of the hardware you want to add. You can either type the Device address or domain name manually.</source>
        <translation>如果您知道要添加的硬件的设备地址或域名，请使用此选项。您可以手动输入设备地址或域名。</translation>
    </message>
</context>
<context>
    <name>CAutoAddDevice</name>
    <message>
        <source>Scanning for hardware devices...</source>
        <translation>正在扫描硬件设备...</translation>
    </message>
    <message>
        <source>This may take several minutes.</source>
        <translation>这可能需要几分钟。</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>停止扫描</translation>
    </message>
    <message>
        <source>Scan completed</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>You need to provide a user name and password for one or more of the cameras found</source>
        <translation>您需要为找到的一个或多个摄像机提供用户名和密码</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) found.</source>
        <translation>
            <numerusform>找到 %n 个设备。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n device(s) will be added to your system.</source>
        <translation>
            <numerusform>将向系统添加 %n 个设备中的 %1 个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAutoTableModel</name>
    <message>
        <source>Go</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>  Verifying the default user</source>
        <translation>  正在验证默认用户</translation>
    </message>
    <message>
        <source>  Verifying user</source>
        <translation>  正在验证用户</translation>
    </message>
    <message>
        <source>       Incorrect user name or password</source>
        <translation>       用户名或密码不正确</translation>
    </message>
    <message>
        <source>  Device already exists</source>
        <translation>  设备已存在</translation>
    </message>
    <message>
        <source>Zelkor</source>
        <translation>Zelkor</translation>
    </message>
</context>
<context>
    <name>CConnetThread</name>
    <message numerus="yes">
        <source>The device reports %n channel(s); it will be added with %1, as typed. To change that, go back.</source>
        <translation>
            <numerusform>设备报告有 %n 个通道；将按输入添加 %1。如需更改，请返回上一步。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n 个通道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The device reports %n channel(s); it will be added with %1, as its driver takes.</source>
        <translation>
            <numerusform>设备报告有 %n 个通道；将按其驱动添加 %1。</numerusform>
        </translation>
    </message>
</context>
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
    <name>CDeviceTable</name>
    <message>
        <source>Manufacturers</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>验证</translation>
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
    <message>
        <source>Database error, the name cannot be checked!</source>
        <translation>数据库错误，无法检查名称！</translation>
    </message>
    <message>
        <source>The device information was saved, but the recording server could not be told of it. Restart the recording server now?</source>
        <translation>设备信息已保存，但无法通知录像服务器。现在重启录像服务器吗？</translation>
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
        <source>The device could not be read!</source>
        <translation>无法读取设备！</translation>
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
        <source>The device is no longer stored.</source>
        <translation>该设备已不再存储。</translation>
    </message>
</context>
<context>
    <name>CIPFilter</name>
    <message>
        <source>Where do you want Orvel to scan for hardware devices?</source>
        <translation>您希望 Orvel 在哪里扫描硬件设备？</translation>
    </message>
    <message>
        <source>If you want to use cameras or other devices outside your local network,you can add additional IP addresses or IP ranges to be scanned.</source>
        <translation>如果要使用本地网络以外的摄像机或其他设备，可以添加要扫描的其他 IP 地址或 IP 范围。</translation>
    </message>
    <message>
        <source>Scan local network</source>
        <translation>扫描本地网络</translation>
    </message>
    <message>
        <source>     Add the IP addresses or IP ranges to be scanned</source>
        <translation>     添加要扫描的 IP 地址或 IP 范围</translation>
    </message>
</context>
<context>
    <name>CIPFilterModel</name>
    <message>
        <source>From: </source>
        <translation>从： </translation>
    </message>
    <message>
        <source>Type port numbers separated
by comma and/or port ranges
separated by hyphen.For
example 80,8080-8090,81.</source>
        <translation>输入以逗号分隔的端口号
和/或以连字符表示的端口范围，
例如
80,8080-8090,81。</translation>
    </message>
    <message>
        <source>To: </source>
        <translation>到： </translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>端口： </translation>
    </message>
</context>
<context>
    <name>CManualAddDevice</name>
    <message>
        <source>Type IP addresses</source>
        <translation>输入 IP 地址</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type the address or domain name, port, user name and password of each device you want to add, or the serial number of each peer-to-peer device. Orvel then checks that it can connect to every device you typed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;输入要添加的每台设备的地址或域名、端口、用户名和密码，或每台 P2P 设备的序列号。随后 Orvel 会检查能否连接到输入的每台设备。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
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
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动</translation>
    </message>
    <message>
        <source>Add Hardware Devices</source>
        <translation>添加硬件设备</translation>
    </message>
    <message>
        <source>Add P2P Devices</source>
        <translation>添加 P2P 设备</translation>
    </message>
</context>
<context>
    <name>CManualCheckDevice</name>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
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
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Hardware Devices</source>
        <translation>硬件设备</translation>
    </message>
    <message>
        <source>P2P Devices</source>
        <translation>P2P 设备</translation>
    </message>
    <message>
        <source>Verifying connection to hardware...</source>
        <translation>正在验证与硬件的连接...</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is searching for compatible hardware on the specified IP addresses.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel 正在指定的 IP 地址上搜索兼容的硬件。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Verifying process completed.</source>
        <translation>验证过程已完成。</translation>
    </message>
    <message>
        <source>Nothing to verify.</source>
        <translation>没有需要验证的设备。</translation>
    </message>
    <message>
        <source>No complete device was typed. Go back to complete or correct the rows.</source>
        <translation>没有输入完整的设备。请返回补全或更正各行。</translation>
    </message>
    <message>
        <source>The user name and password typed here before were dropped: they were changed on the previous page.</source>
        <translation>之前在此处输入的用户名和密码已被舍弃：它们已在上一页中更改。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n device(s) will be added to your system.</source>
        <translation>
            <numerusform>将向系统添加 %n 个设备中的 %1 个。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CManualCheckModel</name>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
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
        <source>Unable to connect. Check user name and password before you try again</source>
        <translation>无法连接。请检查用户名和密码后重试</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>  Repeat to add equipment</source>
        <translation>  重复添加设备</translation>
    </message>
    <message>
        <source>  Device already exists</source>
        <translation>  设备已存在</translation>
    </message>
</context>
<context>
    <name>CManualTableModel</name>
    <message>
        <source>  Device already exists</source>
        <translation>  设备已存在</translation>
    </message>
    <message>
        <source>  Repeat to add equipment</source>
        <translation>  重复添加设备</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CManufacturer</name>
    <message>
        <source>onvif</source>
        <translation>onvif</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有协议</translation>
    </message>
    <message>
        <source>Scan only for hardware from certain manufacturers</source>
        <translation>仅扫描特定制造商的硬件</translation>
    </message>
    <message>
        <source>Scanning for hardware devices may take several minutes. You can reduce the time by only selecting the manufactures(s) of the devices you want to add.</source>
        <translation>扫描硬件设备可能需要几分钟。只选择要添加的设备的制造商可以缩短时间。</translation>
    </message>
    <message>
        <source>All manufacturers</source>
        <translation>所有制造商</translation>
    </message>
    <message>
        <source>Onvif multi net segment</source>
        <translation>ONVIF 多网段</translation>
    </message>
    <message>
        <source>Orvel will use the camera manufacturer&apos;s default user credentials when scanning for cameras. if you have changed the user name and password for the camera you should add them to this list: &lt;a href=&quot;setDefaultUser&quot;&gt;User name and password&lt;/a&gt;</source>
        <translation>Orvel 在扫描摄像机时将使用摄像机制造商的默认用户凭据。如果您更改了摄像机的用户名和密码，请将其添加到此列表：&lt;a href=&quot;setDefaultUser&quot;&gt;用户名和密码&lt;/a&gt;</translation>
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
    <message>
        <source>The stored devices could not be read, so it is not known whether another device is stored at %1. Send the settings anyway?</source>
        <translation>无法读取已存储的设备，因此不知道 %1 上是否已存储其他设备。仍要发送这些设置吗？</translation>
    </message>
    <message>
        <source>%1 is the address of the stored device &quot;%2&quot;: both would be reached there. Send the settings anyway?</source>
        <translation>%1 是已存储设备“%2”的地址：两者都会在该地址被访问。仍要发送这些设置吗？</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CP2PCheckModel</name>
    <message>
        <source>P2P IPC</source>
        <translation>P2P IPC</translation>
    </message>
    <message>
        <source>P2P NVR</source>
        <translation>P2P NVR</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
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
        <source>Unable to connect.</source>
        <translation>无法连接。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>CP2PCheckTable</name>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>CP2PTable</name>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动</translation>
    </message>
</context>
<context>
    <name>CP2PTableModel</name>
    <message>
        <source>P2P IPC</source>
        <translation>P2P IPC</translation>
    </message>
    <message>
        <source>P2P NVR</source>
        <translation>P2P NVR</translation>
    </message>
    <message>
        <source>  Device already exists</source>
        <translation>  设备已存在</translation>
    </message>
    <message>
        <source>  Repeat to add equipment</source>
        <translation>  重复添加设备</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ChannelLimit</name>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The chosen devices would bring your system to %1 channels, more than the %2 it can hold.
A device is added with all of its channels or not at all: devices whose channels do not fit are left out. Click Add to add the devices that fit, or Cancel to choose again.</source>
        <translation>所选设备将使系统的通道数达到 %1，超过系统最多可容纳的 %2 个。
设备要么连同其全部通道一起添加，要么不添加：通道放不下的设备将被略过。单击“添加”添加放得下的设备，或单击“取消”重新选择。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ManualDriverBox</name>
    <message>
        <source>Auto-detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>onvif IPC</source>
        <translation>onvif IPC</translation>
    </message>
    <message>
        <source>Zelkor IPC</source>
        <translation>Zelkor IPC</translation>
    </message>
    <message>
        <source>Zelkor DVR</source>
        <translation>Zelkor DVR</translation>
    </message>
    <message>
        <source>Zelkor NVR</source>
        <translation>Zelkor NVR</translation>
    </message>
    <message>
        <source>Zelkor HVR</source>
        <translation>Zelkor HVR</translation>
    </message>
    <message>
        <source>Zelkor Fisheye</source>
        <translation>Zelkor 鱼眼</translation>
    </message>
</context>
</TS>
