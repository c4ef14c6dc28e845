<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAllStorageSet</name>
    <message>
        <source>Recording and Storage Properties</source>
        <translation>Aufnahme- und Speichereigenschaften</translation>
    </message>
    <message>
        <source>Recording and Archiving Paths</source>
        <translation>Aufnahme- und Archivpfade</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Videoaufnahme</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>Speicherinformationen</translation>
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
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
</context>
<context>
    <name>CCameraDelegate</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CCameraProperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraeigenschaften</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Recording and Archiving Paths</source>
        <translation>Aufnahme- und Archivpfade</translation>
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
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>Der Ordnername ist zu lang zum Speichern: %1</translation>
    </message>
</context>
<context>
    <name>CCameraSet</name>
    <message>
        <source>Camera Settings Summary:</source>
        <translation>Übersicht der Kameraeinstellungen:</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>Record On</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>Aufbewahrungszeit</translation>
    </message>
    <message>
        <source>Recording Path</source>
        <translation>Aufnahmepfad</translation>
    </message>
    <message>
        <source>Archiving Path</source>
        <translation>Archivpfad</translation>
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
        <source>The folder name is too long to be stored: %1</source>
        <translation>Der Ordnername ist zu lang zum Speichern: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database error modify storage failure!</source>
        <translation>Datenbankfehler: Ändern des Speichers fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Serverfehler, starten Sie den Server neu!</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The stored settings could not be read.</source>
        <translation>Die gespeicherten Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>No recording settings are stored for this camera.</source>
        <translation>Für diese Kamera sind keine Aufnahmeeinstellungen gespeichert.</translation>
    </message>
</context>
<context>
    <name>CCameraStorageInfo</name>
    <message>
        <source>Camera Summary:</source>
        <translation>Kameraübersicht:</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>Record On</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>Aufbewahrungszeit</translation>
    </message>
    <message>
        <source>Recording Path</source>
        <translation>Aufnahmepfad</translation>
    </message>
    <message>
        <source>Archiving Path</source>
        <translation>Archivpfad</translation>
    </message>
    <message>
        <source>Storage Usage Summary:</source>
        <translation>Übersicht der Speichernutzung:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Drive
Size</source>
        <translation>Laufwerks-
größe</translation>
    </message>
    <message>
        <source>Other
Data</source>
        <translation>Andere
Daten</translation>
    </message>
    <message>
        <source>Free
Space</source>
        <translation>Freier
Platz</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>Legende:</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>Freier Platz</translation>
    </message>
    <message>
        <source>Other space</source>
        <translation>Anderer Platz</translation>
    </message>
    <message>
        <source>Archiving Times</source>
        <translation>Archivzeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You can only set maximum 5!</source>
        <translation>Sie können höchstens 5 festlegen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This operation will consume a lot of computer resources, please exercise caution</source>
        <translation>Dieser Vorgang beansprucht viele Rechnerressourcen, bitte gehen Sie vorsichtig vor</translation>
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
        <source>The minimum interval of 3 hours</source>
        <translation>Der Mindestabstand beträgt 3 Stunden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>Sie haben die Konfiguration geändert. Änderungen speichern und auf das System anwenden?</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>Der Ordnername ist zu lang zum Speichern: %1</translation>
    </message>
    <message>
        <source>Database error, </source>
        <translation>Datenbankfehler: </translation>
    </message>
    <message>
        <source>modify storage </source>
        <translation>Speicher ändern </translation>
    </message>
    <message>
        <source>,delete Archive </source>
        <translation>, Archivzeit löschen </translation>
    </message>
    <message>
        <source>,add Archive </source>
        <translation>, Archivzeit hinzufügen </translation>
    </message>
    <message>
        <source>failure!</source>
        <translation>fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Serverfehler, starten Sie den Server neu!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The stored settings could not be read.</source>
        <translation>Die gespeicherten Einstellungen konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CCameraStorageModel</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Template-&gt;</source>
        <translation>Vorlage-&gt;</translation>
    </message>
</context>
<context>
    <name>CGeneral</name>
    <message>
        <source>General camera settings</source>
        <translation>Allgemeine Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Aktiviert:</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>Kameraname:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Name already exists, modify the invalid!</source>
        <translation>Der Name existiert bereits, die Änderung ist ungültig!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Have exceeded the maximum number of channels supported, please disable other channels</source>
        <translation>Die maximale Anzahl unterstützter Kanäle ist überschritten, bitte deaktivieren Sie andere Kanäle</translation>
    </message>
    <message>
        <source>Database error, the name cannot be checked!</source>
        <translation>Datenbankfehler, der Name kann nicht geprüft werden!</translation>
    </message>
</context>
<context>
    <name>CHardInfo</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Drive
Size</source>
        <translation>Laufwerks-
größe</translation>
    </message>
    <message>
        <source>Other
Data</source>
        <translation>Andere
Daten</translation>
    </message>
    <message>
        <source>Free
Space</source>
        <translation>Freier
Platz</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>Freier Platz</translation>
    </message>
    <message>
        <source>Other space</source>
        <translation>Anderer Platz</translation>
    </message>
    <message>
        <source>Storage information</source>
        <translation>Speicherinformationen</translation>
    </message>
    <message>
        <source>Drive Size - %1 GB</source>
        <translation>Laufwerksgröße - %1 GB</translation>
    </message>
</context>
<context>
    <name>CRADelegate</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>CRAModel</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>CRAPathSet</name>
    <message>
        <source>Recording settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Aufnahmen löschen</translation>
    </message>
    <message>
        <source>Delete Archives</source>
        <translation>Archive löschen</translation>
    </message>
    <message>
        <source>Retention time:</source>
        <translation>Aufbewahrungszeit:</translation>
    </message>
    <message>
        <source>Recording path:</source>
        <translation>Aufnahmepfad:</translation>
    </message>
    <message>
        <source>Archiving path:</source>
        <translation>Archivpfad:</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>It is recording or file does not exist, part delete failed</source>
        <translation>Es wird aufgenommen oder die Datei existiert nicht, das Löschen ist teilweise fehlgeschlagen</translation>
    </message>
    <message>
        <source>It is Archiving or file does not exist, part delete failed</source>
        <translation>Es wird archiviert oder die Datei existiert nicht, das Löschen ist teilweise fehlgeschlagen</translation>
    </message>
    <message>
        <source>This operation is not reversible, confirm the deletion?</source>
        <translation>Dieser Vorgang kann nicht rückgängig gemacht werden. Löschen bestätigen?</translation>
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
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CRecordAndArchive</name>
    <message>
        <source>Template-&gt;</source>
        <translation>Vorlage-&gt;</translation>
    </message>
    <message>
        <source>Recording Path</source>
        <translation>Aufnahmepfad</translation>
    </message>
    <message>
        <source>Archiving Path</source>
        <translation>Archivpfad</translation>
    </message>
    <message>
        <source>Recording stream</source>
        <translation>Aufnahmestream</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>Aufbewahrungszeit</translation>
    </message>
    <message>
        <source>Apply
Template</source>
        <translation>Vorlage
anwenden</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
</context>
<context>
    <name>CRecordProperties</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Conditionally</source>
        <translation>Bedingt</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Timer recording</source>
        <translation>Zeitgesteuerte Aufnahme</translation>
    </message>
    <message>
        <source>Enable pre-recording</source>
        <translation>Voraufnahme aktivieren</translation>
    </message>
    <message>
        <source>enable post-recording</source>
        <translation>Nachaufnahme aktivieren</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CVRDelegate</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CVRModel</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>CVideoRecord</name>
    <message>
        <source>Template-&gt;</source>
        <translation>Vorlage-&gt;</translation>
    </message>
    <message>
        <source>Record on</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Pre-
recording</source>
        <translation>Vor-
aufnahme</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Post-
recording</source>
        <translation>Nach-
aufnahme</translation>
    </message>
    <message>
        <source>Apply
Template</source>
        <translation>Vorlage
anwenden</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>Videoaufnahme</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CVideoRecordModel</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesRules</name>
    <message>
        <source>Database error </source>
        <translation>Datenbankfehler </translation>
    </message>
    <message>
        <source>Database error modify storage failure!</source>
        <translation>Datenbankfehler: Ändern des Speichers fehlgeschlagen!</translation>
    </message>
    <message>
        <source>,modify storage</source>
        <translation>, Speicher ändern</translation>
    </message>
    <message>
        <source>,modify device device</source>
        <translation>, Gerät ändern</translation>
    </message>
    <message>
        <source> failure!</source>
        <translation> fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Serverfehler, starten Sie den Server neu!</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>CameraRecords</name>
    <message>
        <source>ALWAYS</source>
        <translation>IMMER</translation>
    </message>
</context>
<context>
    <name>CameraTexts</name>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Timer recording</source>
        <translation>Zeitgesteuerte Aufnahme</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>Third stream</source>
        <translation>Dritter Stream</translation>
    </message>
    <message numerus="yes">
        <source>Day(s)</source>
        <translation>
            <numerusform>Tag</numerusform>
            <numerusform>Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hour(s)</source>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(s)</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>The disk of this path is full!</source>
        <translation>Der Datenträger dieses Pfades ist voll!</translation>
    </message>
    <message>
        <source>You do not have permission to operate this path!</source>
        <translation>Sie haben keine Berechtigung für diesen Pfad!</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MissingSchedule</name>
    <message>
        <source>%1: recording on motion or by timer needs a schedule. Without one the camera does not record. Save anyway?</source>
        <translation>%1: Die Aufnahme bei Bewegung oder nach Zeit braucht einen Zeitplan. Ohne ihn nimmt die Kamera nicht auf. Trotzdem speichern?</translation>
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
        <source>The schedule &quot;%1&quot; is not stored.</source>
        <translation>Der Zeitplan „%1“ ist nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>StorageSave</name>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Database error, modify storage failure!</source>
        <translation>Datenbankfehler: Ändern des Speichers fehlgeschlagen!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>Der Ordnername ist zu lang zum Speichern: %1</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Serverfehler, starten Sie den Server neu!</translation>
    </message>
</context>
<context>
    <name>TemplateRows</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Set all template values on selected cameras:</source>
        <translation>Alle Vorlagenwerte auf die ausgewählten Kameras übernehmen:</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
</context>
<context>
    <name>CameraRead</name>
    <message>
        <source>The camera settings could not be read!</source>
        <translation>Die Kameraeinstellungen konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>Die Datenbank ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The camera is no longer stored.</source>
        <translation>Die Kamera ist nicht mehr gespeichert.</translation>
    </message>
</context>
</TS>
