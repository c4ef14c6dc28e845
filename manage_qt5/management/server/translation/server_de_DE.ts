<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CLogs</name>
    <message>
        <source>System log</source>
        <translation>Systemprotokoll</translation>
    </message>
    <message>
        <source>Operation log</source>
        <translation>Bedienprotokoll</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>Alarmprotokoll</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>User LogOut</source>
        <translation>Benutzerabmeldung</translation>
    </message>
    <message>
        <source>Start LiveView</source>
        <translation>Liveansicht starten</translation>
    </message>
    <message>
        <source>Stop LiveView</source>
        <translation>Liveansicht beenden</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Wiedergabe starten</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation>Aufnahmen exportieren</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-Steuerung</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Gerät ändern</translation>
    </message>
    <message>
        <source>Add Role</source>
        <translation>Rolle hinzufügen</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>Rolle löschen</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Videoverlust</translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation>Externer Alarm</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Kameraabdeckung</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Festplattenfehler</translation>
    </message>
    <message>
        <source>Logs Control:</source>
        <translation>Protokollabfrage:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Protokollart</translation>
    </message>
</context>
<context>
    <name>CServerInfo</name>
    <message>
        <source>Server Access Summary:</source>
        <translation>Übersicht Serverzugang:</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Lokaler Port</translation>
    </message>
    <message>
        <source>Internet Access</source>
        <translation>Internetzugang</translation>
    </message>
    <message>
        <source>Internet Address</source>
        <translation>Internetadresse</translation>
    </message>
    <message>
        <source>Internet Port</source>
        <translation>Internetport</translation>
    </message>
    <message>
        <source>Max. No. of Clients</source>
        <translation>Max. Anzahl Clients</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>Sie haben die Konfiguration geändert. Änderungen speichern und auf das System anwenden?</translation>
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
        <source>Database error, modify server access failure!</source>
        <translation>Datenbankfehler, der Serverzugang konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Restart Service failed</source>
        <translation>Neustart des Dienstes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Service Restart...</source>
        <translation>Dienst wird neu gestartet...</translation>
    </message>
    <message>
        <source>Database error, the server access records cannot be read!</source>
        <translation>Datenbankfehler, die Serverzugänge konnten nicht gelesen werden!</translation>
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
        <source>The server %1 was removed elsewhere; its changes were not saved.</source>
        <translation>Der Server %1 wurde anderswo entfernt; seine Änderungen wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>CServices</name>
    <message>
        <source>Service Control:</source>
        <translation>Dienststeuerung:</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>Dienstname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Service Start/Stop</source>
        <translation>Dienst starten/beenden</translation>
    </message>
    <message>
        <source>Service Restart</source>
        <translation>Dienst neu starten</translation>
    </message>
</context>
<context>
    <name>CServicesTable</name>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Service failed to start, modify the service port</source>
        <translation>Der Dienst konnte nicht starten, bitte ändern Sie den Port des Dienstes</translation>
    </message>
    <message>
        <source>Stop Service Failed</source>
        <translation>Beenden des Dienstes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Start Service Failed</source>
        <translation>Starten des Dienstes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Restart Service successfully</source>
        <translation>Dienst erfolgreich neu gestartet</translation>
    </message>
    <message>
        <source>Service does not exist!</source>
        <translation>Der Dienst ist nicht vorhanden!</translation>
    </message>
    <message>
        <source>Registration Service Failed</source>
        <translation>Registrierung des Dienstes fehlgeschlagen</translation>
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
        <source>Service Error</source>
        <translation>Dienstfehler</translation>
    </message>
    <message>
        <source>No Service</source>
        <translation>Kein Dienst</translation>
    </message>
    <message>
        <source>Registration Service</source>
        <translation>Dienst registrieren</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
</TS>
