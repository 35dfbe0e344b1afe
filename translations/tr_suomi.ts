<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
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
        <translation>Kehys</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Anna arvo:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Kehys</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Anna arvo:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Kehys</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Käyttäjätunnus</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Kirjaudu</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP-osoite/portti</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Muista IP-osoite/portti</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Muista käyttäjätunnus ja salasana</translation>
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
        <translation>Kiintolevy saattaa olla viallinen.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Tallennus pysähtyi: tallennustila on täynnä.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Tallennustietojen kirjoittaminen levylle epäonnistui.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Näytä kaikki asiaan liittyvät tapahtumat, kun tämä ikkuna suljetaan.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Lomituksen poisto</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Säilytä kuvasuhde</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Säilytä alkuperäinen koko</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Valitse virta</translation>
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
        <translation>Käyttäjätunnus voi sisältää vain merkkejä &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, alaviiva (_), viiva (-), piste (.), välilyönti ( ) ja ät-merkki (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Yhteyden muodostaminen epäonnistui. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Virheellinen käyttäjätunnus tai salasana. Yritä uudelleen.</translation>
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
        <translation>Tallenteita ei löytynyt.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Säilytä kuvasuhde</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Lomituksen poisto</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Säilytä alkuperäinen koko</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versio:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Tallenna tiedosto</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Tiedoston muuntaminen AVI-muotoon epäonnistui.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Vienti pysähtyi kohtaan %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Vienti on saavuttanut kokorajansa. Aikaväli vietiin kohtaan %1 asti.</translation>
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
        <translation>Alku:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Loppu:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Tiedostonimi:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Tallenna nimellä...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Vie AVI-tiedostoon</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Hälytysääni</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Tässä ikkunassa näytetään järjestelmän tapahtumalokit. Poista kaikki lokit valitsemalla ”Tyhjennä kaikki”.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Tapahtumailmoitus</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Päivämäärä ja aika</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Loki</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Live-kuva</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Toisto</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Järjestelmän asetukset</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Piilota ohjauspaneeli</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Näytä ohjauspaneeli</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Yksi kanava</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 kanavaa</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 kanavaa</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 kanavaa</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 kanavaa</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 kanavaa</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 kanavaa</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 kanavaa</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Muu kanavajako</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Kierto</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Kierron asetukset</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Vie AVI-tiedostoon...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Tapahtumailmoitus</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Useita näyttöjä</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Näyttöasetukset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Kirjaudu ulos</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Aloita manuaalinen tallennus</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Lopeta manuaalinen tallennus</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Ääni päälle</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mykistä</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Mikrofoni päälle</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Mikrofoni pois</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Ota tilannekuva</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Ylös vasemmalle</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Ylös</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Ylös oikealle</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vasemmalle</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Kotiasento</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Oikealle</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Alas vasemmalle</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Alas</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Alas oikealle</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Tarkenna lähelle</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Tarkenna kauas</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Ota digitaalinen zoom käyttöön</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Esiasetus 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Esiasetus 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Esiasetus 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Esiasetus 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Esiasetus 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Esiasetus 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Esiasetus 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Esiasetus 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Esiasetus 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Esiasetus 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>Näyttöjärjestys on palautettu.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Asetuksia ei voitu tallentaa.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Tapahtumailmoitus</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Hälytys kaikista valvontatapahtumista</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Hälytys levyvirheistä ja -varoituksista</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Näyttöjärjestys</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Palauta live-kanavien näyttöjärjestys.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Videoikkunat</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Korosta videoikkuna tapahtuman sattuessa</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Näytä kanavat, joihin ei ole oikeuksia</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Näytä määrittämättömät kanavat</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Suorituskyvyn suojaus</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Digitaalinen zoom vain yhdellä kanavalla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Näyttöasetukset</translation>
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
        <translation>Peruuta</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Ei määritetty</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Ei oikeuksia</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>Kiintolevyn %1 käyttöaika on saavuttanut suositellun %2 tunnin ylärajan. Kiintolevy kannattaa vaihtaa mahdollisimman pian.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Esiasetukset</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Toistonopeus</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Alku:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Loppu:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Edellinen tallenne</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Toista taaksepäin</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seuraava tallenne</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Ota digitaalinen zoom käyttöön</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Ääni päälle</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mykistä</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Ota tilannekuva</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Hae tallenteita ajan mukaan</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Kiertoväli:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>s.</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Kierron asetukset</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Ei määritetty</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Ei oikeuksia</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Yhteys katkennut</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Yhdistetään</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Videon kokoa ei tueta</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Videomuotoa ei tueta</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Kameran nimi</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Kaikki kamerat</translation>
    </message>
</context>
</TS>
