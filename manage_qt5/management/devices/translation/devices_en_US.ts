<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAddComplete</name>
    <message>
        <source>Configuring your system...</source>
        <translation>Configuring your system...</translation>
    </message>
    <message>
        <source>Setting up storage and adding cameras...</source>
        <translation>Setting up storage and adding cameras...</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Database error, add a device failure!</source>
        <translation>Database error, add a device failure!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Server error, restart the server!</translation>
    </message>
    <message>
        <source>Your devices are ready to use</source>
        <translation>Your devices are ready to use</translation>
    </message>
    <message>
        <source>Your devices could not be added</source>
        <translation>Your devices could not be added</translation>
    </message>
    <message>
        <source>No devices were added</source>
        <translation>No devices were added</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) not added, as their channels would pass the channel limit:</source>
        <translation>
            <numerusform>%n device not added, as its channels would pass the channel limit:</numerusform>
            <numerusform>%n devices not added, as their channels would pass the channel limit:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) not added, as they already exist:</source>
        <translation>
            <numerusform>%n device not added, as it already exists:</numerusform>
            <numerusform>%n devices not added, as they already exist:</numerusform>
        </translation>
    </message>
    <message>
        <source>You have now successfully added %1 %2 to your system. Maximum %3 channels can be added.</source>
        <translation>You have now successfully added %1 %2 to your system. Maximum %3 channels can be added.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added: the configuration database did not take the devices. Your system is as it was.</source>
        <translation>Nothing was added: the configuration database did not take the devices. Your system is as it was.</translation>
    </message>
    <message>
        <source>No device and no channel were added to your system.</source>
        <translation>No device and no channel were added to your system.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) added under another name, as theirs was taken:</source>
        <translation>
            <numerusform>%n device added under another name, as its name was taken:</numerusform>
            <numerusform>%n devices added under other names, as theirs were taken:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 as %2</translation>
    </message>
</context>
<context>
    <name>CAddHardware</name>
    <message>
        <source>Add Hardware</source>
        <translation>Add Hardware</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The stored devices could not be read, so devices that are already stored are not marked here. Adding them will still be refused.</source>
        <translation>The stored devices could not be read, so devices that are already stored are not marked here. Adding them will still be refused.</translation>
    </message>
</context>
<context>
    <name>CAddType</name>
    <message>
        <source>How do you want to add new hardware?</source>
        <translation>How do you want to add new hardware?</translation>
    </message>
    <message>
        <source>Scan for hardware</source>
        <translation>Scan for hardware</translation>
    </message>
    <message>
        <source>Orvel will Scan your network for available hardware. You can extend the scan to include other networks. When the scan is complete, select which hardware you want to add.</source>
        <translation>Orvel will Scan your network for available hardware. You can extend the scan to include other networks. When the scan is complete, select which hardware you want to add.</translation>
    </message>
    <message>
        <source>Manually specify the hardware to add</source>
        <translation>Manually specify the hardware to add</translation>
    </message>
    <message>
        <source>Use this option if you know the Device address or domain name of the hardware you want to add. You can either type the Device address or domain name manually.</source>
        <translation>Use this option if you know the Device address or domain name of the hardware you want to add. You can either type the Device address or domain name manually.</translation>
    </message>
</context>
<context>
    <name>CAutoAddDevice</name>
    <message>
        <source>Scanning for hardware devices...</source>
        <translation>Scanning for hardware devices...</translation>
    </message>
    <message>
        <source>This may take several minutes.</source>
        <translation>This may take several minutes.</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Scan again</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Stop Scan</translation>
    </message>
    <message>
        <source>Scan completed</source>
        <translation>Scan completed</translation>
    </message>
    <message>
        <source>You need to provide a user name and password for one or more of the cameras found</source>
        <translation>You need to provide a user name and password for one or more of the cameras found</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) found.</source>
        <translation>
            <numerusform>%n device found.</numerusform>
            <numerusform>%n devices found.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n device(s) will be added to your system.</source>
        <translation>
            <numerusform>%1 of %n device will be added to your system.</numerusform>
            <numerusform>%1 of %n devices will be added to your system.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAutoTableModel</name>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>  Verifying the default user</source>
        <translation>  Verifying the default user</translation>
    </message>
    <message>
        <source>  Verifying user</source>
        <translation>  Verifying user</translation>
    </message>
    <message>
        <source>       Incorrect user name or password</source>
        <translation>       Incorrect user name or password</translation>
    </message>
    <message>
        <source>  Device already exists</source>
        <translation>  Device already exists</translation>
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
            <numerusform>The device reports %n channel; it will be added with %1, as typed. To change that, go back.</numerusform>
            <numerusform>The device reports %n channels; it will be added with %1, as typed. To change that, go back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The device reports %n channel(s); it will be added with %1, as its driver takes.</source>
        <translation>
            <numerusform>The device reports %n channel; it will be added with %1, as its driver takes.</numerusform>
            <numerusform>The device reports %n channels; it will be added with %1, as its driver takes.</numerusform>
        </translation>
    </message>
</context>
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
    <name>CDeviceTable</name>
    <message>
        <source>Manufacturers</source>
        <translation>Manufacturers</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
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
    <message>
        <source>Database error, the name cannot be checked!</source>
        <translation>Database error, the name cannot be checked!</translation>
    </message>
    <message>
        <source>The device information was saved, but the recording server could not be told of it. Restart the recording server now?</source>
        <translation>The device information was saved, but the recording server could not be told of it. Restart the recording server now?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The device could not be read!</source>
        <translation>The device could not be read!</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>The database cannot be reached.</translation>
    </message>
    <message>
        <source>The database did not take the changes; none of them was kept.</source>
        <translation>The database did not take the changes; none of them was kept.</translation>
    </message>
    <message>
        <source>The device is no longer stored.</source>
        <translation>The device is no longer stored.</translation>
    </message>
</context>
<context>
    <name>CIPFilter</name>
    <message>
        <source>Where do you want Orvel to scan for hardware devices?</source>
        <translation>Where do you want Orvel to scan for hardware devices?</translation>
    </message>
    <message>
        <source>If you want to use cameras or other devices outside your local network,you can add additional IP addresses or IP ranges to be scanned.</source>
        <translation>If you want to use cameras or other devices outside your local network,you can add additional IP addresses or IP ranges to be scanned.</translation>
    </message>
    <message>
        <source>Scan local network</source>
        <translation>Scan local network</translation>
    </message>
    <message>
        <source>     Add the IP addresses or IP ranges to be scanned</source>
        <translation>     Add the IP addresses or IP ranges to be scanned</translation>
    </message>
</context>
<context>
    <name>CIPFilterModel</name>
    <message>
        <source>From: </source>
        <translation>From: </translation>
    </message>
    <message>
        <source>Type port numbers separated
by comma and/or port ranges
separated by hyphen.For
example 80,8080-8090,81.</source>
        <translation>Type port numbers separated
by comma and/or port ranges
separated by hyphen.For
example 80,8080-8090,81.</translation>
    </message>
    <message>
        <source>To: </source>
        <translation>To: </translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>Port: </translation>
    </message>
</context>
<context>
    <name>CManualAddDevice</name>
    <message>
        <source>Type IP addresses</source>
        <translation>Type IP addresses</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type the address or domain name, port, user name and password of each device you want to add, or the serial number of each peer-to-peer device. Orvel then checks that it can connect to every device you typed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Type the address or domain name, port, user name and password of each device you want to add, or the serial number of each peer-to-peer device. Orvel then checks that it can connect to every device you typed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Device Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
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
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Add Hardware Devices</source>
        <translation>Add Hardware Devices</translation>
    </message>
    <message>
        <source>Add P2P Devices</source>
        <translation>Add P2P Devices</translation>
    </message>
</context>
<context>
    <name>CManualCheckDevice</name>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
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
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Hardware Devices</source>
        <translation>Hardware Devices</translation>
    </message>
    <message>
        <source>P2P Devices</source>
        <translation>P2P Devices</translation>
    </message>
    <message>
        <source>Verifying connection to hardware...</source>
        <translation>Verifying connection to hardware...</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is searching for compatible hardware on the specified IP addresses.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel is searching for compatible hardware on the specified IP addresses.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Verifying process completed.</source>
        <translation>Verifying process completed.</translation>
    </message>
    <message>
        <source>Nothing to verify.</source>
        <translation>Nothing to verify.</translation>
    </message>
    <message>
        <source>No complete device was typed. Go back to complete or correct the rows.</source>
        <translation>No complete device was typed. Go back to complete or correct the rows.</translation>
    </message>
    <message>
        <source>The user name and password typed here before were dropped: they were changed on the previous page.</source>
        <translation>The user name and password typed here before were dropped: they were changed on the previous page.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n device(s) will be added to your system.</source>
        <translation>
            <numerusform>%1 of %n device will be added to your system.</numerusform>
            <numerusform>%1 of %n devices will be added to your system.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CManualCheckModel</name>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Unable to connect. Check user name and password before you try again</source>
        <translation>Unable to connect. Check user name and password before you try again</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>  Repeat to add equipment</source>
        <translation>  Repeat to add equipment</translation>
    </message>
    <message>
        <source>  Device already exists</source>
        <translation>  Device already exists</translation>
    </message>
</context>
<context>
    <name>CManualTableModel</name>
    <message>
        <source>  Device already exists</source>
        <translation>  Device already exists</translation>
    </message>
    <message>
        <source>  Repeat to add equipment</source>
        <translation>  Repeat to add equipment</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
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
        <translation>Private</translation>
    </message>
    <message>
        <source>Scan only for hardware from certain manufacturers</source>
        <translation>Scan only for hardware from certain manufacturers</translation>
    </message>
    <message>
        <source>Scanning for hardware devices may take several minutes. You can reduce the time by only selecting the manufactures(s) of the devices you want to add.</source>
        <translation>Scanning for hardware devices may take several minutes. You can reduce the time by only selecting the manufactures(s) of the devices you want to add.</translation>
    </message>
    <message>
        <source>All manufacturers</source>
        <translation>All manufacturers</translation>
    </message>
    <message>
        <source>Onvif multi net segment</source>
        <translation>Onvif multi net segment</translation>
    </message>
    <message>
        <source>Orvel will use the camera manufacturer&apos;s default user credentials when scanning for cameras. if you have changed the user name and password for the camera you should add them to this list: &lt;a href=&quot;setDefaultUser&quot;&gt;User name and password&lt;/a&gt;</source>
        <translation>Orvel will use the camera manufacturer&apos;s default user credentials when scanning for cameras. if you have changed the user name and password for the camera you should add them to this list: &lt;a href=&quot;setDefaultUser&quot;&gt;User name and password&lt;/a&gt;</translation>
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
    <message>
        <source>The stored devices could not be read, so it is not known whether another device is stored at %1. Send the settings anyway?</source>
        <translation>The stored devices could not be read, so it is not known whether another device is stored at %1. Send the settings anyway?</translation>
    </message>
    <message>
        <source>%1 is the address of the stored device &quot;%2&quot;: both would be reached there. Send the settings anyway?</source>
        <translation>%1 is the address of the stored device &quot;%2&quot;: both would be reached there. Send the settings anyway?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Unable to connect.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
</context>
<context>
    <name>CP2PCheckTable</name>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>CP2PTable</name>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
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
        <translation>  Device already exists</translation>
    </message>
    <message>
        <source>  Repeat to add equipment</source>
        <translation>  Repeat to add equipment</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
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
        <translation>The chosen devices would bring your system to %1 channels, more than the %2 it can hold.
A device is added with all of its channels or not at all: devices whose channels do not fit are left out. Click Add to add the devices that fit, or Cancel to choose again.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ManualDriverBox</name>
    <message>
        <source>Auto-detect</source>
        <translation>Auto-detect</translation>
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
        <translation>Zelkor Fisheye</translation>
    </message>
</context>
</TS>
