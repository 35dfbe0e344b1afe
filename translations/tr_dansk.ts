<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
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
        <translation>Ramme</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Angiv værdi:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Ramme</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Angiv værdi:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Ramme</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP-adresse/port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Husk IP-adresse/port</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Husk brugernavn og adgangskode</translation>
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
        <translation>En harddisk kan være defekt.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Optagelsen er stoppet: lageret er fuldt.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Optagelsesdata kunne ikke skrives til disken.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Vis alle relaterede hændelser, når denne dialogboks lukkes.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Fjern linjefletning</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Bevar billedformat</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Bevar oprindelig størrelse</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Vælg stream</translation>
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
        <translation>Brugernavnet må kun indeholde &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, understregning (_), bindestreg (-), punktum (.), mellemrum ( ) og snabel-a (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Forbindelsen mislykkedes. Prøv igen.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Ugyldigt brugernavn eller adgangskode. Prøv igen.</translation>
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
        <translation>Der blev ikke fundet nogen optagelser.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Bevar billedformat</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Fjern linjefletning</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Bevar oprindelig størrelse</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Filen kunne ikke konverteres til AVI-format.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Eksporten stoppede ved %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Eksporten har nået sin størrelsesgrænse. Intervallet blev eksporteret op til %1.</translation>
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
        <translation>Fra:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Eksportér til AVI-fil</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Alarmlyd</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Denne dialogboks viser systemets hændelseslogge. Klik på &quot;Ryd alle&quot; for at slette alle logge.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Hændelsesmeddelelse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dato og klokkeslæt</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspilning</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Systemkonfiguration</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Skjul kontrolpanelet</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Vis kontrolpanelet</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Én kanal</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 kanaler</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 kanaler</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 kanaler</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 kanaler</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 kanaler</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 kanaler</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 kanaler</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Anden kanalopdeling</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Sekvenstilstand</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Indstilling af sekvenstilstand</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Eksportér til AVI-fil...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Hændelsesmeddelelse</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Flere skærme</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Visningsindstillinger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log af</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Start manuel optagelse</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Stop manuel optagelse</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Lyd til</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Lyd fra</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Slå mikrofonen til</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Slå mikrofonen fra</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Tag et stillbillede</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Op til venstre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Op til højre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjemposition</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Ned til venstre</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Ned til højre</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Fokus nær</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Fokus fjern</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Aktivér digital zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Forudindstilling 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Forudindstilling 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Forudindstilling 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Forudindstilling 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Forudindstilling 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Forudindstilling 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Forudindstilling 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Forudindstilling 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Forudindstilling 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Forudindstilling 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>Visningsrækkefølgen er nulstillet.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Indstillingerne kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Hændelsesmeddelelse</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Alarm ved alle overvågningshændelser</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Alarm ved diskfejl og diskadvarsler</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Visningsrækkefølge</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Nulstil visningsrækkefølgen for livekanalerne.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Videovinduer</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Fremhæv videovinduet, når en hændelse udløses</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Vis kanaler uden adgang</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Vis ikke-konfigurerede kanaler</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Ydelsesbeskyttelse</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Digital zoom for kun én kanal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Visningsindstillinger</translation>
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
        <translation>Annuller</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Ikke konfigureret</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Ingen adgang</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>Driftstiden for harddisk %1 har nået den anbefalede grænse på %2 timer. Udskift harddisken hurtigst muligt.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Forudindstillinger</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Fra:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige optagelse</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Afspil baglæns</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste optagelse</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Aktivér digital zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Lyd til</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Lyd fra</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Tag et stillbillede</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Søg efter optagelser efter tid</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>sekund(er).</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Indstilling af sekvenstilstand</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Ikke konfigureret</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Ingen adgang</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Opretter forbindelse</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Videostørrelsen understøttes ikke</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Videoformatet understøttes ikke</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Kameranavn</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Alle kameraer</translation>
    </message>
</context>
</TS>
