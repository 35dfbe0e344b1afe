<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Torv</source>
        <translation>Torv</translation>
    </message>
</context>
<context>
    <name>FrameInputKb_v2</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Wert eingeben:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Wert eingeben:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP-Adresse/Port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>IP-Adresse/Port merken</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Benutzername und Passwort merken</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>HPanel</name>
    <message>
        <source>May have a hard disk failure. ps string</source>
        <translation>Möglicherweise ist eine Festplatte defekt.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Aufzeichnung gestoppt: Speicher voll.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Aufzeichnungsdaten konnten nicht auf die Festplatte geschrieben werden.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Nach dem Schließen dieses Dialogs alle zugehörigen Ereignisse anzeigen.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Originalgröße beibehalten</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Stream auswählen</translation>
    </message>
</context>
<context>
    <name>MainwinClass</name>
    <message>
        <source>day_</source>
        <translation>day_</translation>
    </message>
</context>
<context>
    <name>MsgTable</name>
    <message>
        <source>The user name can only contain &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, underscore (_), dash (-), dot (.), space ( ), and at sign (@).</source>
        <translation>Der Benutzername darf nur &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, Unterstrich (_), Bindestrich (-), Punkt (.), Leerzeichen ( ) und At-Zeichen (@) enthalten.</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Verbindung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PlaybackClass</name>
    <message>
        <source>day_</source>
        <translation>day_</translation>
    </message>
    <message>
        <source>No recording files were found.</source>
        <translation>Es wurden keine Aufzeichnungen gefunden.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Originalgröße beibehalten</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Die Datei konnte nicht in das AVI-Format konvertiert werden.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Der Export wurde bei %1 beendet.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Der Export hat seine Größenbegrenzung erreicht. Der Bereich wurde bis %1 exportiert.</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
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
        <source>Export to</source>
        <translation>In AVI-Datei exportieren</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Dieser Dialog zeigt die Ereignisprotokolle des Systems. Klicken Sie auf „Alle löschen“, um alle Einträge zu löschen.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Ereignisbenachrichtigung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Systemkonfiguration</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Bedienfeld ausblenden</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Bedienfeld einblenden</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Einzelkanal</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 Kanäle</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 Kanäle</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 Kanäle</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 Kanäle</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 Kanäle</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 Kanäle</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 Kanäle</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Andere Kanalaufteilung</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Sequenzmodus</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Sequenzmodus einstellen</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>In AVI-Datei exportieren...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Ereignisbenachrichtigung</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Mehrere Bildschirme</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Monitoroptionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Manuelle Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Manuelle Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Mikrofon einschalten</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Mikrofon ausschalten</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Schnappschuss aufnehmen</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Fokus nah</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Fokus fern</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Digitalzoom aktivieren</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Herauszoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Hineinzoomen</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Preset 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Preset 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Preset 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Preset 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Preset 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Preset 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Preset 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Preset 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Preset 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>Die Anzeigereihenfolge wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Die Optionen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Ereignisbenachrichtigung</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Alarm bei allen Überwachungsereignissen</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Alarm bei Festplattenfehlern und -warnungen</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Anzeigereihenfolge</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Setzt die Anzeigereihenfolge der Live-Kanäle zurück.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Videofenster</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Videofenster bei einem Ereignis hervorheben</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Kanäle ohne Berechtigung anzeigen</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Nicht konfigurierte Kanäle anzeigen</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Leistungsschutz</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Digitalzoom nur für einen Kanal zulassen</translation>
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
        <source>MonitorSettings</source>
        <translation>Monitoreinstellungen</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox</name>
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
    <name>QMyMessageBox2</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Nicht konfiguriert</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Keine Berechtigung</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>Die Betriebszeit von Festplatte %1 hat die empfohlene Obergrenze von %2 Stunden erreicht. Bitte tauschen Sie die Festplatte so bald wie möglich aus.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabetempo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige Aufzeichnung</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste Aufzeichnung</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Digitalzoom aktivieren</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Herauszoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Hineinzoomen</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Schnappschuss aufnehmen</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Aufzeichnungen nach Zeit suchen</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QSequentialSettingDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Umschaltintervall:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>Sekunde(n).</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Sequenzmodus einstellen</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Nicht konfiguriert</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Die Videogröße wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Das Videoformat wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Alle Kameras</translation>
    </message>
</context>
</TS>
