<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</context>
<context>
    <name>CLogin</name>
    <message>
        <source>Connect to the database fails</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Management</name>
    <message>
        <source>Connect to the database fails</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen</translation>
    </message>
</context>
</TS>
