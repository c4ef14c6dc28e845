<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CDevLoginCfg</name>
    <message>
        <source>Default User Names and Passwords</source>
        <translation>Standard-Benutzernamen und -Kennwörter</translation>
    </message>
    <message>
        <source>If you have changed the user name and password for a camera,you should add them to this list</source>
        <translation>Wenn Sie den Benutzernamen und das Kennwort einer Kamera geändert haben, fügen Sie sie dieser Liste hinzu</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDeviceInfo</name>
    <message>
        <source>&lt;p style=&quot;font-size: 18px; font-weight:bold; color:black;&quot;&gt;								&lt;br&gt;Hardware Device Summary:&lt;br&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size: 18px; font-weight:bold; color:black;&quot;&gt;								&lt;br&gt;Übersicht der Hardwaregeräte:&lt;br&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hardware Device Name</source>
        <translation>Name des Hardwaregeräts</translation>
    </message>
    <message>
        <source>Video
Channels</source>
        <translation>Video-
kanäle</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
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
        <translation>Geräte-
treiber</translation>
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
        <translation>Hardware-Eigenschaften</translation>
    </message>
    <message>
        <source>Name and Video Channels</source>
        <translation>Name und Videokanäle</translation>
    </message>
    <message>
        <source>Network and Device Type</source>
        <translation>Netzwerk und Gerätetyp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Hardware name and video channels</source>
        <translation>Hardwarename und Videokanäle</translation>
    </message>
    <message>
        <source>Hardware name:</source>
        <translation>Hardwarename:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Use default HTTP port</source>
        <translation>Standard-HTTP-Port verwenden</translation>
    </message>
    <message>
        <source>Use default RTSP port</source>
        <translation>Standard-RTSP-Port verwenden</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>HTTP port:</source>
        <translation>HTTP-Port:</translation>
    </message>
    <message>
        <source>RTSP port:</source>
        <translation>RTSP-Port:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Hardware type:</source>
        <translation>Hardwaretyp:</translation>
    </message>
    <message>
        <source>Serial number (Mac address):</source>
        <translation>Seriennummer (MAC-Adresse):</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Have exceeded the maximum number of channels supported, please disable other channels</source>
        <translation>Die höchste unterstützte Anzahl von Kanälen ist erreicht, bitte deaktivieren Sie andere Kanäle</translation>
    </message>
    <message>
        <source>Name already exists, modify the invalid!</source>
        <translation>Der Name ist bereits vergeben, bitte ändern Sie ihn!</translation>
    </message>
    <message>
        <source>Device information modify failed!</source>
        <translation>Die Geräteinformationen konnten nicht geändert werden!</translation>
    </message>
    <message>
        <source>Enter HTTP and RTSP ports from 1 to 65535.</source>
        <translation>Geben Sie HTTP- und RTSP-Ports von 1 bis 65535 ein.</translation>
    </message>
</context>
<context>
    <name>CModifyDev</name>
    <message>
        <source>Modify Device Configuration Information</source>
        <translation>Gerätekonfiguration ändern</translation>
    </message>
    <message>
        <source>DHCP Eanble</source>
        <translation>DHCP aktivieren</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>GateWay:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>DNS:</source>
        <translation>DNS:</translation>
    </message>
    <message>
        <source>HTTP Port</source>
        <translation>HTTP-Port</translation>
    </message>
    <message>
        <source>RTSP Port:</source>
        <translation>RTSP-Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter complete addresses (four numbers from 0 to 255).</source>
        <translation>Geben Sie vollständige Adressen ein (vier Zahlen von 0 bis 255).</translation>
    </message>
    <message>
        <source>Enter the HTTP and RTSP ports.</source>
        <translation>Geben Sie den HTTP- und den RTSP-Port ein.</translation>
    </message>
    <message>
        <source>Connecting device failed</source>
        <translation>Verbindung zum Gerät fehlgeschlagen</translation>
    </message>
    <message>
        <source>User name or Password error</source>
        <translation>Benutzername oder Kennwort falsch</translation>
    </message>
    <message>
        <source>Modification fails</source>
        <translation>Die Änderung ist fehlgeschlagen</translation>
    </message>
</context>
</TS>
