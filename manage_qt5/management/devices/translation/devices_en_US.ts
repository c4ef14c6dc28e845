<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CDevLoginCfg</name>
    <message>
        <source>Default User Names and Passwords</source>
        <translation>Default User Names and Passwords</translation>
    </message>
    <message>
        <source>If you have changed the user name and password for a camera,you should add them to this list</source>
        <translation>If you have changed the user name and password for a camera,you should add them to this list</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDeviceInfo</name>
    <message>
        <source>&lt;p style=&quot;font-size: 18px; font-weight:bold; color:black;&quot;&gt;								&lt;br&gt;Hardware Device Summary:&lt;br&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size: 18px; font-weight:bold; color:black;&quot;&gt;								&lt;br&gt;Hardware Device Summary:&lt;br&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hardware Device Name</source>
        <translation>Hardware Device Name</translation>
    </message>
    <message>
        <source>Video
Channels</source>
        <translation>Video
Channels</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device
Driver</source>
        <translation>Device
Driver</translation>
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
        <translation>Hardware Properties</translation>
    </message>
    <message>
        <source>Name and Video Channels</source>
        <translation>Name and Video Channels</translation>
    </message>
    <message>
        <source>Network and Device Type</source>
        <translation>Network and Device Type</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Hardware name and video channels</source>
        <translation>Hardware name and video channels</translation>
    </message>
    <message>
        <source>Hardware name:</source>
        <translation>Hardware name:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Use default HTTP port</source>
        <translation>Use default HTTP port</translation>
    </message>
    <message>
        <source>Use default RTSP port</source>
        <translation>Use default RTSP port</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP port:</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>RTSP port:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Hardware type:</source>
        <translation>Hardware type:</translation>
    </message>
    <message>
        <source>Serial number (Mac address):</source>
        <translation>Serial number (Mac address):</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Have exceeded the maximum number of channels supported, please disable other channels</source>
        <translation>Have exceeded the maximum number of channels supported, please disable other channels</translation>
    </message>
    <message>
        <source>Name already exists, modify the invalid!</source>
        <translation>Name already exists, modify the invalid!</translation>
    </message>
    <message>
        <source>Device information modify failed!</source>
        <translation>Device information modify failed!</translation>
    </message>
    <message>
        <source>Enter HTTP and RTSP ports from 1 to 65535.</source>
        <translation>Enter HTTP and RTSP ports from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>CModifyDev</name>
    <message>
        <source>Modify Device Configuration Information</source>
        <translation>Modify Device Configuration Information</translation>
    </message>
    <message>
        <source>DHCP Eanble</source>
        <translation>DHCP Eanble</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>GateWay:</translation>
    </message>
    <message>
        <source>DNS:</source>
        <translation>DNS:</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>HTTP Port</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Enter complete addresses (four numbers from 0 to 255).</source>
        <translation>Enter complete addresses (four numbers from 0 to 255).</translation>
    </message>
    <message>
        <source>Enter the HTTP and RTSP ports.</source>
        <translation>Enter the HTTP and RTSP ports.</translation>
    </message>
    <message>
        <source>Connecting device failed</source>
        <translation>Connecting device failed</translation>
    </message>
    <message>
        <source>User name or Password error</source>
        <translation>User name or Password error</translation>
    </message>
    <message>
        <source>Modification fails</source>
        <translation>Modification fails</translation>
    </message>
</context>
</TS>
