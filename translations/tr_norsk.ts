<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Merknad</translation>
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
        <translation>Angi verdi:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Angi verdi:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logg inn</translation>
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
        <translation>Husk brukernavn og passord</translation>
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
        <translation>Opptaket stoppet: lagringen er full.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Kunne ikke skrive opptaksdata til disken.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Vis alle relaterte hendelser når denne dialogboksen lukkes.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Fjern linjefletting</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Behold sideforhold</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Behold opprinnelig størrelse</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Velg strøm</translation>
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
        <translation>Brukernavnet kan bare inneholde &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, understrek (_), bindestrek (-), punktum (.), mellomrom ( ) og krøllalfa (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Tilkoblingen mislyktes. Prøv igjen.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Ugyldig brukernavn eller passord. Prøv igjen.</translation>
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
        <translation>Fant ingen opptak.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Behold sideforhold</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Fjern linjefletting</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Behold opprinnelig størrelse</translation>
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
        <translation>Versjon:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Kunne ikke konvertere filen til AVI-format.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Eksporten stoppet ved %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Eksporten har nådd størrelsesgrensen. Området ble eksportert fram til %1.</translation>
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
        <translation>Lagre som...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Eksporter til AVI-fil</translation>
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
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tøm alle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Denne dialogboksen viser systemets hendelseslogger. Klikk på «Tøm alle» for å slette alle logger.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Hendelsesvarsling</translation>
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
        <translation>Dato og klokkeslett</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Direkte</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Avspilling</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Systemkonfigurasjon</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Skjul kontrollpanelet</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Vis kontrollpanelet</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fullskjerm</translation>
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
        <translation>Annen kanalinndeling</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Sekvensmodus</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Innstilling for sekvensmodus</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Eksporter til AVI-fil...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Hendelsesvarsling</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Flere skjermer</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Visningsalternativer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logg ut</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Start manuelt opptak</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Stopp manuelt opptak</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Lyd på</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Lyd av</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Slå på mikrofonen</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Slå av mikrofonen</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Ta et stillbilde</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Opp venstre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Opp høyre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjemposisjon</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Ned venstre</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Ned høyre</translation>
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
        <translation>Aktiver digital zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Forhåndsinnstilling 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Forhåndsinnstilling 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Forhåndsinnstilling 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Forhåndsinnstilling 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Forhåndsinnstilling 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Forhåndsinnstilling 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Forhåndsinnstilling 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Forhåndsinnstilling 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Forhåndsinnstilling 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Forhåndsinnstilling 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>Visningsrekkefølgen er tilbakestilt.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Innstillingene kunne ikke lagres.</translation>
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
        <translation>Hendelsesvarsling</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Varsel for alle overvåkingshendelser</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Varsel ved diskfeil og diskadvarsler</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Visningsrekkefølge</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Tilbakestill visningsrekkefølgen for direktekanalene.</translation>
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
        <translation>Uthev videovinduet når en hendelse utløses</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Vis kanaler uten tilgang</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Vis kanaler som ikke er konfigurert</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Ytelsesvern</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Digital zoom for bare én kanal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Visningsinnstillinger</translation>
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
        <translation>Avbryt</translation>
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
        <translation>Avbryt</translation>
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
        <translation>%1. Ikke konfigurert</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Ingen tilgang</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>Driftstiden for harddisk %1 har nådd den anbefalte grensen på %2 timer. Bytt harddisken så snart som mulig.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Forhåndsinnstillinger</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Hastighet</translation>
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
        <translation>Spill av</translation>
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
        <translation>Forrige opptak</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Spill av baklengs</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste opptak</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Aktiver digital zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Lyd på</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Lyd av</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Ta et stillbilde</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Søk etter opptak etter tid</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>sekund(er).</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Innstilling for sekvensmodus</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Ikke konfigurert</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Kobler til</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Videostørrelsen støttes ikke</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Videoformatet støttes ikke</translation>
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
