<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;Orvel&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;Orvel&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Orvel is made by Zelkor. All rights reserved.</source>
        <translation>Orvel wird von Zelkor hergestellt. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CConfigWizard</name>
    <message>
        <source>Add Hardware</source>
        <translation>Hardware hinzufügen</translation>
    </message>
    <message>
        <source>Use the wizard to scan your network for cameras and their channels.</source>
        <translation>Mit dem Assistenten durchsuchen Sie Ihr Netzwerk nach Kameras und ihren Kanälen.</translation>
    </message>
    <message>
        <source>The wizard automatically adds detected cameras to your system.</source>
        <translation>Der Assistent fügt gefundene Kameras automatisch Ihrem System hinzu.</translation>
    </message>
    <message>
        <source>Configure Video Storage</source>
        <translation>Videospeicher einrichten</translation>
    </message>
    <message>
        <source>Define the quality of recorded video,when you want to record it and where you want to store it.</source>
        <translation>Legen Sie fest, in welcher Qualität, wann und wo Video aufgezeichnet wird.</translation>
    </message>
    <message>
        <source>Manage User Access</source>
        <translation>Benutzerzugriff verwalten</translation>
    </message>
    <message>
        <source>Create users for your system.</source>
        <translation>Legen Sie Benutzer für Ihr System an.</translation>
    </message>
    <message>
        <source>Video Tutorials</source>
        <translation>Video-Anleitungen</translation>
    </message>
    <message>
        <source>View our video tutorials to learn more on each of the four wizards.</source>
        <translation>Unsere Video-Anleitungen erklären jeden der vier Assistenten genauer.</translation>
    </message>
    <message>
        <source>Does not support</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CDeviceOperation</name>
    <message>
        <source>Default(2x2)</source>
        <translation>Standard(2x2)</translation>
    </message>
</context>
<context>
    <name>CInfoSet</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>The application must be restarted before the new language settings are applied.</source>
        <translation>Die neue Sprache gilt erst nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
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
        <source>The application must be restarted before the new language settings are applied, Whether to restart?</source>
        <translation>Die neue Sprache gilt erst nach einem Neustart des Programms. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The program was not restarted, so the language was not changed.</source>
        <translation>Das Programm wurde nicht neu gestartet, daher wurde die Sprache nicht geändert.</translation>
    </message>
</context>
<context>
    <name>CLogin</name>
    <message>
        <source>Login to Management Application</source>
        <translation>Anmeldung an der Verwaltung</translation>
    </message>
    <message>
        <source>The first landing of the system, please add users</source>
        <translation>Erste Anmeldung am System: Bitte legen Sie einen Benutzer an</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>Benutzername: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Save Username</source>
        <translation>Benutzernamen merken</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please input user name!</source>
        <translation>Bitte geben Sie einen Benutzernamen ein!</translation>
    </message>
    <message>
        <source>Please input password!</source>
        <translation>Bitte geben Sie ein Passwort ein!</translation>
    </message>
    <message>
        <source>Please input Confirm password!</source>
        <translation>Bitte bestätigen Sie das Passwort!</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Add user failure</source>
        <translation>Der Benutzer konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to login.Check your user name and password.</source>
        <translation>Anmeldung fehlgeschlagen. Prüfen Sie Benutzername und Passwort.</translation>
    </message>
    <message>
        <source>Basic users can not login.</source>
        <translation>Einfache Benutzer können sich nicht anmelden.</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CMenuAndToolBar</name>
    <message>
        <source>menubar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Import Configuration...</source>
        <translation>Konfiguration importieren...</translation>
    </message>
    <message>
        <source>Export Configuration...</source>
        <translation>Konfiguration exportieren...</translation>
    </message>
    <message>
        <source>Collapse All Nodes</source>
        <translation>Alle Knoten einklappen</translation>
    </message>
    <message>
        <source>log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Restart Recording Server service</source>
        <translation>Aufzeichnungsserver-Dienst neu starten</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Assistenten</translation>
    </message>
    <message>
        <source>Add Hardware...</source>
        <translation>Hardware hinzufügen...</translation>
    </message>
    <message>
        <source>Configure storage...</source>
        <translation>Speicher einrichten...</translation>
    </message>
    <message>
        <source>Manage user access...</source>
        <translation>Benutzerzugriff verwalten...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Reset Application Layout</source>
        <translation>Fensteranordnung zurücksetzen</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Hardware Devices</source>
        <translation>Hardwaregeräte</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Server Access</source>
        <translation>Serverzugriff</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Mysql service is stopped,Start Service Failed</source>
        <translation>Der Datenbankdienst ist angehalten, sein Start ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Mysql service Error</source>
        <translation>Fehler des Datenbankdienstes</translation>
    </message>
    <message>
        <source>Mysql service does not exist!</source>
        <translation>Der Datenbankdienst ist nicht vorhanden!</translation>
    </message>
    <message>
        <source>Registration Mysql Service Failed</source>
        <translation>Die Anmeldung des Datenbankdienstes ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Orvel Service is stopped,whether to open service?</source>
        <translation>Der Orvel-Dienst ist angehalten. Soll er gestartet werden?</translation>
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
        <source>Start Orvel Service Failed</source>
        <translation>Der Start des Orvel-Dienstes ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Orvel Service Error</source>
        <translation>Fehler des Orvel-Dienstes</translation>
    </message>
    <message>
        <source>Orvel Service does not exist!</source>
        <translation>Der Orvel-Dienst ist nicht vorhanden!</translation>
    </message>
    <message>
        <source>Registration Orvel Service Failed</source>
        <translation>Die Anmeldung des Orvel-Dienstes ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 could not be run.</source>
        <translation>%1 konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>%1 ended with the code %2.</source>
        <translation>%1 endete mit dem Code %2.</translation>
    </message>
    <message>
        <source>The service registry cannot be read.</source>
        <translation>Das Dienstverzeichnis kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>The service wrote no message while starting.</source>
        <translation>Der Dienst hat beim Starten keine Meldung geschrieben.</translation>
    </message>
    <message>
        <source>The service&apos;s last message: %1</source>
        <translation>Letzte Meldung des Dienstes: %1</translation>
    </message>
</context>
<context>
    <name>CSQLOperating</name>
    <message>
        <source>The database settings are too long; nothing was exported or imported.</source>
        <translation>Die Datenbankeinstellungen sind zu lang; es wurde nichts exportiert oder importiert.</translation>
    </message>
    <message>
        <source>The option file of the database tool cannot be written: %1</source>
        <translation>Die Optionsdatei des Datenbankwerkzeugs kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder of %1: %2</source>
        <translation>Im Ordner von %1 kann nichts geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 ist nicht gestartet: %2</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 ms and was stopped.</source>
        <translation>%1 ist nicht innerhalb von %2 ms fertig geworden und wurde beendet.</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 ist abgestürzt: %2</translation>
    </message>
    <message>
        <source>%1 ended with %2: %3</source>
        <translation>%1 endete mit %2: %3</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>The configuration was not changed.</source>
        <translation>Die Konfiguration wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 does not end as a complete dump does.</source>
        <translation>%1 endet nicht wie eine vollständige Sicherung.</translation>
    </message>
    <message>
        <source>The database cannot be reached: %1</source>
        <translation>Die Datenbank ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The scratch schema %1 cannot be made: %2</source>
        <translation>Das Zwischenschema %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The file holds no tables of this database.</source>
        <translation>Die Datei enthält keine Tabellen dieser Datenbank.</translation>
    </message>
    <message>
        <source>The imported tables cannot be put in place: %1</source>
        <translation>Die importierten Tabellen können nicht eingesetzt werden: %1</translation>
    </message>
    <message>
        <source>The import account cannot be reset: %1.</source>
        <translation>Das Importkonto kann nicht zurückgesetzt werden: %1.</translation>
    </message>
</context>
<context>
    <name>CSaveTip</name>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>Sie haben die Konfiguration geändert. Änderungen speichern und im System übernehmen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CWait</name>
    <message>
        <source>Export Configuration</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>This action will overwrite the current data, to determine whether</source>
        <translation>Dieser Vorgang überschreibt die aktuellen Daten. Fortfahren?</translation>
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
        <source>Import Configuration</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>Export Configuration Success!</source>
        <translation>Konfiguration erfolgreich exportiert!</translation>
    </message>
    <message>
        <source>Export Configuration failed!</source>
        <translation>Export der Konfiguration fehlgeschlagen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import Configuration Success!</source>
        <translation>Konfiguration erfolgreich importiert!</translation>
    </message>
    <message>
        <source>Import Configuration failed!</source>
        <translation>Import der Konfiguration fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Restart service...</source>
        <translation>Dienst wird neu gestartet...</translation>
    </message>
    <message>
        <source>Restart Service successfully!</source>
        <translation>Dienst erfolgreich neu gestartet!</translation>
    </message>
</context>
<context>
    <name>Management</name>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;&lt;br&gt;Surveillance Server					 &lt;/span&gt;&lt;br&gt;&lt;br&gt;Use the wizards for guided configuration of key features. or advanced configuration					 for access to all configuration details.&lt;br&gt;					 You find both options in the navigation pane.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;&lt;br&gt;Überwachungsserver &lt;/span&gt;&lt;br&gt;&lt;br&gt;Nutzen Sie die Assistenten für die geführte Einrichtung der wichtigsten Funktionen oder die erweiterte Konfiguration für den Zugriff auf alle Einstellungen.&lt;br&gt;Beides finden Sie im Navigationsbereich.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Add New Hardware Device</source>
        <translation>Neues Hardwaregerät hinzufügen</translation>
    </message>
    <message>
        <source>Delete All Hardware</source>
        <translation>Alle Hardware löschen</translation>
    </message>
    <message>
        <source>Delete Hardware Device</source>
        <translation>Hardwaregerät löschen</translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation>Neuen Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Change User</source>
        <translation>Benutzer ändern</translation>
    </message>
    <message>
        <source>Surveillance Server</source>
        <translation>Überwachungsserver</translation>
    </message>
    <message>
        <source>Hardware Devices</source>
        <translation>Hardwaregeräte</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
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
        <source>Data Delete failed, restart the server!</source>
        <translation>Löschen der Daten fehlgeschlagen, der Server wird neu gestartet!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Serverfehler, der Server wird neu gestartet!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The help cannot be opened: no program to show it is installed. The help is here:
%1</source>
        <translation>Die Hilfe kann nicht geöffnet werden: Es ist kein Programm installiert, das sie anzeigt. Die Hilfe liegt hier:
%1</translation>
    </message>
    <message>
        <source>Delete All Hardware?</source>
        <translation>Alle Hardware löschen?</translation>
    </message>
    <message>
        <source>Delete Hardware Device?</source>
        <translation>Hardwaregerät löschen?</translation>
    </message>
    <message>
        <source>Delete this user?</source>
        <translation>Diesen Benutzer löschen?</translation>
    </message>
    <message>
        <source>Import Configuration...</source>
        <translation>Konfiguration importieren...</translation>
    </message>
    <message>
        <source>Export Configuration...</source>
        <translation>Konfiguration exportieren...</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>There are %1 %2</source>
        <translation>Es gibt %1 mit %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device</source>
        <translation>
            <numerusform>%n Gerät</numerusform>
            <numerusform>%n Geräte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanälen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n channels has been configured to store information</source>
        <translation>
            <numerusform>Für %n Kanal ist eine Speicherung eingerichtet</numerusform>
            <numerusform>Für %n Kanäle ist eine Speicherung eingerichtet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreCheck</name>
    <message>
        <source>Line %1 of the file holds the command %2 of the database client; a backup carries SQL only.</source>
        <translation>Zeile %1 der Datei enthält den Befehl %2 des Datenbankprogramms; eine Sicherung enthält nur SQL.</translation>
    </message>
    <message>
        <source>Line %1 of the file holds a command of the database client; a backup carries SQL only.</source>
        <translation>Zeile %1 der Datei enthält einen Befehl des Datenbankprogramms; eine Sicherung enthält nur SQL.</translation>
    </message>
    <message>
        <source>Line %1 of the file reads a file of this computer (LOAD DATA LOCAL); a backup carries SQL only.</source>
        <translation>Zeile %1 der Datei liest eine Datei dieses Computers (LOAD DATA LOCAL); eine Sicherung enthält nur SQL.</translation>
    </message>
    <message>
        <source>Line %1 of the file holds a statement that no export writes (%2); a backup carries tables and their rows only.</source>
        <translation>Zeile %1 der Datei enthält eine Anweisung, die kein Export schreibt (%2); eine Sicherung enthält nur Tabellen und ihre Zeilen.</translation>
    </message>
    <message>
        <source>Line %1 of the file was refused: %2</source>
        <translation>Zeile %1 der Datei wurde abgelehnt: %2</translation>
    </message>
    <message>
        <source>The tables cannot be compared: %1</source>
        <translation>Die Tabellen können nicht verglichen werden: %1</translation>
    </message>
    <message>
        <source>The file brings the trigger %1; a backup carries tables only.</source>
        <translation>Die Datei bringt den Trigger %1 mit; eine Sicherung enthält nur Tabellen.</translation>
    </message>
    <message>
        <source>The file brings the routine %1; a backup carries tables only.</source>
        <translation>Die Datei bringt die Routine %1 mit; eine Sicherung enthält nur Tabellen.</translation>
    </message>
    <message>
        <source>The file brings the event %1; a backup carries tables only.</source>
        <translation>Die Datei bringt das Ereignis %1 mit; eine Sicherung enthält nur Tabellen.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>The file brings the view %1; a backup carries tables only.</source>
        <translation>Die Datei bringt die Sicht %1 mit; eine Sicherung enthält nur Tabellen.</translation>
    </message>
    <message>
        <source>The file brings %1, which is no plain table (%2); a backup carries tables only.</source>
        <translation>Die Datei bringt %1 mit, das keine einfache Tabelle ist (%2); eine Sicherung enthält nur Tabellen.</translation>
    </message>
    <message>
        <source>The file brings the table %1, which this configuration does not have.</source>
        <translation>Die Datei bringt die Tabelle %1 mit, die es in dieser Konfiguration nicht gibt.</translation>
    </message>
    <message>
        <source>no column</source>
        <translation>keine Spalte</translation>
    </message>
    <message>
        <source>The table %1 in the file differs from this configuration&apos;s table in column %2: %3 instead of %4.</source>
        <translation>Die Tabelle %1 der Datei weicht in Spalte %2 von der Tabelle dieser Konfiguration ab: %3 statt %4.</translation>
    </message>
    <message>
        <source>The table %1 in the file has the keys %2 instead of %3.</source>
        <translation>Die Tabelle %1 der Datei hat die Schlüssel %2 statt %3.</translation>
    </message>
    <message>
        <source>The table %1 in the file has the constraints %2 instead of %3.</source>
        <translation>Die Tabelle %1 der Datei hat die Einschränkungen %2 statt %3.</translation>
    </message>
    <message>
        <source>The table %1 in the file uses the engine %2 instead of %3.</source>
        <translation>Die Tabelle %1 der Datei verwendet die Speicher-Engine %2 statt %3.</translation>
    </message>
    <message>
        <source>The table %1 in the file has the table options %2 instead of %3.</source>
        <translation>Die Tabelle %1 der Datei hat die Tabellenoptionen %2 statt %3.</translation>
    </message>
    <message>
        <source>Line %1 of the file holds the control character %2, which no export writes outside a text.</source>
        <translation>Zeile %1 der Datei enthält das Steuerzeichen %2, das kein Export außerhalb eines Textes schreibt.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Die Datei kann nicht bis zu ihrem Ende gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ServiceActions</name>
    <message>
        <source>The service %1 could not be stopped, so it was not started again.</source>
        <translation>Der Dienst %1 konnte nicht angehalten werden und wurde daher nicht neu gestartet.</translation>
    </message>
    <message>
        <source>The service %1 was stopped but could not be started again.</source>
        <translation>Der Dienst %1 wurde angehalten, konnte aber nicht wieder gestartet werden.</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The folder of the service registry cannot be used.</source>
        <translation>Der Ordner des Dienstverzeichnisses kann nicht benutzt werden.</translation>
    </message>
    <message>
        <source>The service has written no messages (%1).</source>
        <translation>Der Dienst hat keine Meldungen geschrieben (%1).</translation>
    </message>
    <message>
        <source>Last messages of the service (%1):</source>
        <translation>Letzte Meldungen des Dienstes (%1):</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 wird gestartet...</translation>
    </message>
    <message>
        <source>The service %1 could not be started.</source>
        <translation>Der Dienst %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Stopping %1...</source>
        <translation>%1 wird angehalten...</translation>
    </message>
    <message>
        <source>The service %1 could not be stopped.</source>
        <translation>Der Dienst %1 konnte nicht angehalten werden.</translation>
    </message>
    <message>
        <source>Another start or stop of a service is still under way; %1 was left as it is.</source>
        <translation>Ein anderes Starten oder Anhalten eines Dienstes läuft noch; %1 blieb unverändert.</translation>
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
        <translation>Das Programm läuft bereits</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Detect Services...</source>
        <translation>Dienste werden geprüft...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The value of %1 in %2 is too long.</source>
        <translation>Der Wert von %1 in %2 ist zu lang.</translation>
    </message>
    <message>
        <source>The database accepted the connection, but the configuration could not be read from it.</source>
        <translation>Die Datenbank hat die Verbindung angenommen, aber die Konfiguration konnte nicht aus ihr gelesen werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The value of %1 in %2 is no port number.</source>
        <translation>Der Wert von %1 in %2 ist keine Portnummer.</translation>
    </message>
</context>
</TS>
