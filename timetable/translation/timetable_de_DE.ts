<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CLabel</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CScheduleSet</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
</context>
<context>
    <name>CTimetable</name>
    <message>
        <source>Online Period</source>
        <translation>Online-Zeiten</translation>
    </message>
    <message>
        <source>Record Period</source>
        <translation>Aufzeichnungszeiten</translation>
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
        <source>Schedule Properties - %1</source>
        <translation>Zeitplaneigenschaften - %1</translation>
    </message>
    <message>
        <source>Schedule Properties</source>
        <translation>Zeitplaneigenschaften</translation>
    </message>
    <message>
        <source>Online schedule</source>
        <translation>Online-Zeitplan</translation>
    </message>
    <message>
        <source>Record schedule</source>
        <translation>Aufzeichnungszeitplan</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Manuelle Ereignisse</translation>
    </message>
    <message>
        <source>Hardware input events</source>
        <translation>Hardware-Eingangsereignisse</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Start event:</source>
        <translation>Startereignis:</translation>
    </message>
    <message>
        <source>Stop event:</source>
        <translation>Stoppereignis:</translation>
    </message>
    <message>
        <source>Online schedule:</source>
        <translation>Online-Zeitplan:</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>Aufzeichnungszeitplan:</translation>
    </message>
    <message>
        <source>Set camera to start/stop on time</source>
        <translation>Kamera nach Zeit starten/stoppen</translation>
    </message>
    <message>
        <source>Set camera to start/stop on event</source>
        <translation>Kamera nach Ereignis starten/stoppen</translation>
    </message>
    <message>
        <source>Schedule legend:</source>
        <translation>Legende:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Set Period</source>
        <translation>Zeitraum setzen</translation>
    </message>
    <message>
        <source>Change Period</source>
        <translation>Zeitraum ändern</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>Add new...</source>
        <translation>Neu hinzufügen...</translation>
    </message>
    <message>
        <source>ALWAYS</source>
        <translation>IMMER</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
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
        <source>The schedule has too many periods to be stored. Remove some periods first.</source>
        <translation>Der Zeitplan hat zu viele Zeiträume, um gespeichert zu werden. Entfernen Sie zuerst einige Zeiträume.</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Profil hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Der Name ist bereits vergeben</translation>
    </message>
    <message>
        <source>Start time can not be less than the end time, and the interval can not be less than 5 minutes</source>
        <translation>Die Endzeit muss nach der Startzeit liegen, und der Abstand muss mindestens 5 Minuten betragen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Rename the schedule failed!</source>
        <translation>Der Zeitplan konnte nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>Delete schedule failed!</source>
        <translation>Der Zeitplan konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Schedule is in use, you can not delete</source>
        <translation>Der Zeitplan wird verwendet und kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Are you sure to delete the current schedule?</source>
        <translation>Soll der aktuelle Zeitplan wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Invalid modify,Connect to the database fails!</source>
        <translation>Änderung nicht möglich, die Verbindung zur Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Database error modify Schedule failure!</source>
        <translation>Datenbankfehler, der Zeitplan konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Serverfehler, der Server wird neu gestartet!</translation>
    </message>
    <message>
        <source>The service %1 could not be stopped, so it was not started again.</source>
        <translation>Der Dienst %1 konnte nicht angehalten werden und wurde daher nicht neu gestartet.</translation>
    </message>
    <message>
        <source>The service %1 was stopped but could not be started again.</source>
        <translation>Der Dienst %1 wurde angehalten, konnte aber nicht wieder gestartet werden.</translation>
    </message>
    <message>
        <source>The schedule %1 was removed elsewhere; its changes were not saved.</source>
        <translation>Der Zeitplan %1 wurde anderswo entfernt; seine Änderungen wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>ScheduleNameRules</name>
    <message>
        <source>A schedule name cannot begin or end with a space.</source>
        <translation>Ein Zeitplanname darf nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a command of the schedule lists and cannot be a schedule name.</source>
        <translation>„%1“ ist ein Befehl der Zeitplanlisten und kann kein Zeitplanname sein.</translation>
    </message>
</context>
</TS>
