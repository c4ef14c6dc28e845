<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAddComplete</name>
    <message>
        <source>Configuring your system...</source>
        <translation>Ihr System wird eingerichtet...</translation>
    </message>
    <message>
        <source>Setting up storage and adding cameras...</source>
        <translation>Speicher wird eingerichtet und Kameras werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Database error, add a device failure!</source>
        <translation>Datenbankfehler, das Gerät wurde nicht hinzugefügt!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Serverfehler, der Server wird neu gestartet!</translation>
    </message>
    <message>
        <source>Your devices are ready to use</source>
        <translation>Ihre Geräte sind einsatzbereit</translation>
    </message>
    <message>
        <source>Your devices could not be added</source>
        <translation>Ihre Geräte konnten nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>No devices were added</source>
        <translation>Es wurden keine Geräte hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) not added, as their channels would pass the channel limit:</source>
        <translation>
            <numerusform>%n Gerät nicht hinzugefügt, da seine Kanäle die Kanalgrenze überschreiten würden:</numerusform>
            <numerusform>%n Geräte nicht hinzugefügt, da ihre Kanäle die Kanalgrenze überschreiten würden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) not added, as they already exist:</source>
        <translation>
            <numerusform>%n Gerät nicht hinzugefügt, da es bereits vorhanden ist:</numerusform>
            <numerusform>%n Geräte nicht hinzugefügt, da sie bereits vorhanden sind:</numerusform>
        </translation>
    </message>
    <message>
        <source>You have now successfully added %1 %2 to your system. Maximum %3 channels can be added.</source>
        <translation>Sie haben Ihrem System %1 mit %2 hinzugefügt. Es können höchstens %3 Kanäle hinzugefügt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n Gerät</numerusform>
            <numerusform>%n Geräte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanälen</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added: the configuration database did not take the devices. Your system is as it was.</source>
        <translation>Es wurde nichts hinzugefügt: Die Konfigurationsdatenbank hat die Geräte nicht übernommen. Ihr System ist unverändert.</translation>
    </message>
    <message>
        <source>No device and no channel were added to your system.</source>
        <translation>Ihrem System wurden weder Geräte noch Kanäle hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) added under another name, as theirs was taken:</source>
        <translation>
            <numerusform>%n Gerät unter anderem Namen hinzugefügt, da sein Name bereits vergeben war:</numerusform>
            <numerusform>%n Geräte unter anderen Namen hinzugefügt, da ihre Namen bereits vergeben waren:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 als %2</translation>
    </message>
</context>
<context>
    <name>CAddHardware</name>
    <message>
        <source>Add Hardware</source>
        <translation>Hardware hinzufügen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Die gespeicherten Geräte konnten nicht gelesen werden, daher werden bereits gespeicherte Geräte hier nicht markiert. Sie hinzuzufügen wird trotzdem abgelehnt.</translation>
    </message>
</context>
<context>
    <name>CAddType</name>
    <message>
        <source>How do you want to add new hardware?</source>
        <translation>Wie möchten Sie neue Hardware hinzufügen?</translation>
    </message>
    <message>
        <source>Scan for hardware</source>
        <translation>Nach Hardware suchen</translation>
    </message>
    <message>
        <source>Orvel will Scan your network for available hardware. You can extend the scan to include other networks. When the scan is complete, select which hardware you want to add.</source>
        <translation>Orvel durchsucht Ihr Netzwerk nach verfügbarer Hardware. Sie können die Suche auf andere Netzwerke ausdehnen. Wählen Sie nach der Suche die Hardware aus, die Sie hinzufügen möchten.</translation>
    </message>
    <message>
        <source>Manually specify the hardware to add</source>
        <translation>Hinzuzufügende Hardware von Hand angeben</translation>
    </message>
    <message>
        <source>Use this option if you know the Device address or domain name of the hardware you want to add. You can either type the Device address or domain name manually.</source>
        <translation>Wählen Sie diese Möglichkeit, wenn Sie die Geräteadresse oder den Domänennamen der Hardware kennen. Sie können die Geräteadresse oder den Domänennamen von Hand eingeben.</translation>
    </message>
</context>
<context>
    <name>CAutoAddDevice</name>
    <message>
        <source>Scanning for hardware devices...</source>
        <translation>Suche nach Hardwaregeräten...</translation>
    </message>
    <message>
        <source>This may take several minutes.</source>
        <translation>Das kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Suche beenden</translation>
    </message>
    <message>
        <source>Scan completed</source>
        <translation>Suche abgeschlossen</translation>
    </message>
    <message>
        <source>You need to provide a user name and password for one or more of the cameras found</source>
        <translation>Für eine oder mehrere der gefundenen Kameras müssen Sie einen Benutzernamen und ein Kennwort angeben</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) found.</source>
        <translation>
            <numerusform>%n Gerät gefunden.</numerusform>
            <numerusform>%n Geräte gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n device(s) will be added to your system.</source>
        <translation>
            <numerusform>%1 von %n Gerät wird Ihrem System hinzugefügt.</numerusform>
            <numerusform>%1 von %n Geräten werden Ihrem System hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAutoTableModel</name>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>  Verifying the default user</source>
        <translation>  Standardbenutzer wird geprüft</translation>
    </message>
    <message>
        <source>  Verifying user</source>
        <translation>  Benutzer wird geprüft</translation>
    </message>
    <message>
        <source>       Incorrect user name or password</source>
        <translation>       Benutzername oder Kennwort falsch</translation>
    </message>
    <message>
        <source>  Device already exists</source>
        <translation>  Gerät bereits vorhanden</translation>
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
            <numerusform>Das Gerät meldet %n Kanal; es wird wie eingegeben mit %1 hinzugefügt. Um das zu ändern, gehen Sie zurück.</numerusform>
            <numerusform>Das Gerät meldet %n Kanäle; es wird wie eingegeben mit %1 hinzugefügt. Um das zu ändern, gehen Sie zurück.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanälen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The device reports %n channel(s); it will be added with %1, as its driver takes.</source>
        <translation>
            <numerusform>Das Gerät meldet %n Kanal; es wird mit %1 hinzugefügt, wie sein Treiber es vorsieht.</numerusform>
            <numerusform>Das Gerät meldet %n Kanäle; es wird mit %1 hinzugefügt, wie sein Treiber es vorsieht.</numerusform>
        </translation>
    </message>
</context>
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
    <name>CDeviceTable</name>
    <message>
        <source>Manufacturers</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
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
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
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
    <message>
        <source>Database error, the name cannot be checked!</source>
        <translation>Datenbankfehler, der Name kann nicht geprüft werden!</translation>
    </message>
    <message>
        <source>The device information was saved, but the recording server could not be told of it. Restart the recording server now?</source>
        <translation>Die Geräteinformationen wurden gespeichert, aber der Aufnahmeserver konnte nicht darüber informiert werden. Den Aufnahmeserver jetzt neu starten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The device could not be read!</source>
        <translation>Das Gerät konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>Die Datenbank ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The database did not take the changes; none of them was kept.</source>
        <translation>Die Datenbank hat die Änderungen nicht angenommen; keine davon wurde gespeichert.</translation>
    </message>
    <message>
        <source>The device is no longer stored.</source>
        <translation>Das Gerät ist nicht mehr gespeichert.</translation>
    </message>
</context>
<context>
    <name>CIPFilter</name>
    <message>
        <source>Where do you want Orvel to scan for hardware devices?</source>
        <translation>Wo soll Orvel nach Hardwaregeräten suchen?</translation>
    </message>
    <message>
        <source>If you want to use cameras or other devices outside your local network,you can add additional IP addresses or IP ranges to be scanned.</source>
        <translation>Wenn Sie Kameras oder andere Geräte außerhalb Ihres lokalen Netzwerks verwenden möchten, können Sie weitere IP-Adressen oder IP-Bereiche zur Suche hinzufügen.</translation>
    </message>
    <message>
        <source>Scan local network</source>
        <translation>Lokales Netzwerk durchsuchen</translation>
    </message>
    <message>
        <source>     Add the IP addresses or IP ranges to be scanned</source>
        <translation>     Zu durchsuchende IP-Adressen oder IP-Bereiche hinzufügen</translation>
    </message>
</context>
<context>
    <name>CIPFilterModel</name>
    <message>
        <source>From: </source>
        <translation>Von: </translation>
    </message>
    <message>
        <source>Type port numbers separated
by comma and/or port ranges
separated by hyphen.For
example 80,8080-8090,81.</source>
        <translation>Geben Sie Portnummern durch
Komma getrennt und/oder
Portbereiche mit Bindestrich
ein, zum Beispiel 80,8080-8090,81.</translation>
    </message>
    <message>
        <source>To: </source>
        <translation>Bis: </translation>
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
        <translation>IP-Adressen eingeben</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type the address or domain name, port, user name and password of each device you want to add, or the serial number of each peer-to-peer device. Orvel then checks that it can connect to every device you typed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Geben Sie für jedes Gerät, das Sie hinzufügen möchten, Adresse oder Domänenname, Port, Benutzername und Kennwort ein, oder für jedes P2P-Gerät die Seriennummer. Anschließend prüft Orvel, ob es jedes eingegebene Gerät erreicht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Geräteadresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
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
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Add Hardware Devices</source>
        <translation>Hardwaregeräte hinzufügen</translation>
    </message>
    <message>
        <source>Add P2P Devices</source>
        <translation>P2P-Geräte hinzufügen</translation>
    </message>
</context>
<context>
    <name>CManualCheckDevice</name>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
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
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Hardware Devices</source>
        <translation>Hardwaregeräte</translation>
    </message>
    <message>
        <source>P2P Devices</source>
        <translation>P2P-Geräte</translation>
    </message>
    <message>
        <source>Verifying connection to hardware...</source>
        <translation>Verbindung zur Hardware wird geprüft...</translation>
    </message>
    <message>
        <source>&lt;p&gt;Orvel is searching for compatible hardware on the specified IP addresses.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvel sucht unter den angegebenen IP-Adressen nach passender Hardware.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Verifying process completed.</source>
        <translation>Prüfung abgeschlossen.</translation>
    </message>
    <message>
        <source>Nothing to verify.</source>
        <translation>Nichts zu prüfen.</translation>
    </message>
    <message>
        <source>No complete device was typed. Go back to complete or correct the rows.</source>
        <translation>Es wurde kein vollständiges Gerät eingegeben. Gehen Sie zurück, um die Zeilen zu vervollständigen oder zu berichtigen.</translation>
    </message>
    <message>
        <source>The user name and password typed here before were dropped: they were changed on the previous page.</source>
        <translation>Der hier zuvor eingegebene Benutzername und das Kennwort wurden verworfen: Sie wurden auf der vorigen Seite geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n device(s) will be added to your system.</source>
        <translation>
            <numerusform>%1 von %n Gerät wird Ihrem System hinzugefügt.</numerusform>
            <numerusform>%1 von %n Geräten werden Ihrem System hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CManualCheckModel</name>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Unable to connect. Check user name and password before you try again</source>
        <translation>Keine Verbindung möglich. Prüfen Sie Benutzername und Kennwort, bevor Sie es erneut versuchen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>  Repeat to add equipment</source>
        <translation>  Gerät doppelt eingetragen</translation>
    </message>
    <message>
        <source>  Device already exists</source>
        <translation>  Gerät bereits vorhanden</translation>
    </message>
</context>
<context>
    <name>CManualTableModel</name>
    <message>
        <source>  Device already exists</source>
        <translation>  Gerät bereits vorhanden</translation>
    </message>
    <message>
        <source>  Repeat to add equipment</source>
        <translation>  Gerät doppelt eingetragen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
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
        <translation>Eigenes Protokoll</translation>
    </message>
    <message>
        <source>Scan only for hardware from certain manufacturers</source>
        <translation>Nur nach Hardware bestimmter Hersteller suchen</translation>
    </message>
    <message>
        <source>Scanning for hardware devices may take several minutes. You can reduce the time by only selecting the manufactures(s) of the devices you want to add.</source>
        <translation>Die Suche nach Hardwaregeräten kann einige Minuten dauern. Sie verkürzen sie, wenn Sie nur die Hersteller der Geräte wählen, die Sie hinzufügen möchten.</translation>
    </message>
    <message>
        <source>All manufacturers</source>
        <translation>Alle Hersteller</translation>
    </message>
    <message>
        <source>Onvif multi net segment</source>
        <translation>ONVIF über mehrere Netzsegmente</translation>
    </message>
    <message>
        <source>Orvel will use the camera manufacturer&apos;s default user credentials when scanning for cameras. if you have changed the user name and password for the camera you should add them to this list: &lt;a href=&quot;setDefaultUser&quot;&gt;User name and password&lt;/a&gt;</source>
        <translation>Orvel verwendet bei der Suche nach Kameras die Standard-Anmeldedaten der Hersteller. Wenn Sie Benutzername und Kennwort einer Kamera geändert haben, fügen Sie sie dieser Liste hinzu: &lt;a href=&quot;setDefaultUser&quot;&gt;Benutzername und Kennwort&lt;/a&gt;</translation>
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
    <message>
        <source>The stored devices could not be read, so it is not known whether another device is stored at %1. Send the settings anyway?</source>
        <translation>Die gespeicherten Geräte konnten nicht gelesen werden, daher ist nicht bekannt, ob unter %1 ein anderes Gerät gespeichert ist. Die Einstellungen trotzdem senden?</translation>
    </message>
    <message>
        <source>%1 is the address of the stored device &quot;%2&quot;: both would be reached there. Send the settings anyway?</source>
        <translation>%1 ist die Adresse des gespeicherten Geräts „%2“: Beide wären dort zu erreichen. Die Einstellungen trotzdem senden?</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CP2PCheckModel</name>
    <message>
        <source>P2P IPC</source>
        <translation>P2P-IPC</translation>
    </message>
    <message>
        <source>P2P NVR</source>
        <translation>P2P-NVR</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Keine Verbindung möglich.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>CP2PCheckTable</name>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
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
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
</context>
<context>
    <name>CP2PTableModel</name>
    <message>
        <source>P2P IPC</source>
        <translation>P2P-IPC</translation>
    </message>
    <message>
        <source>P2P NVR</source>
        <translation>P2P-NVR</translation>
    </message>
    <message>
        <source>  Device already exists</source>
        <translation>  Gerät bereits vorhanden</translation>
    </message>
    <message>
        <source>  Repeat to add equipment</source>
        <translation>  Gerät doppelt eingetragen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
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
        <translation>Die gewählten Geräte würden Ihr System auf %1 Kanäle bringen, mehr als die %2, die es aufnehmen kann.
Ein Gerät wird mit allen seinen Kanälen hinzugefügt oder gar nicht: Geräte, deren Kanäle nicht mehr passen, werden ausgelassen. Klicken Sie auf Hinzufügen, um die passenden Geräte hinzuzufügen, oder auf Abbrechen, um neu zu wählen.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ManualDriverBox</name>
    <message>
        <source>Auto-detect</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>onvif IPC</source>
        <translation>onvif-IPC</translation>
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
