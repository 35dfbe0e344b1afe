<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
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
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Inserire un valore:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Inserire un valore:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>Indirizzo IP/Porta</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Ricorda indirizzo IP/porta</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Ricorda nome utente e password</translation>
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
        <translation>Possibile guasto di un disco rigido.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Registrazione interrotta: memoria piena.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Impossibile scrivere i dati di registrazione sul disco.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Mostra tutti gli eventi correlati dopo la chiusura di questa finestra.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacciamento</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Mantieni dimensioni originali</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Seleziona flusso</translation>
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
        <translation>Il nome utente può contenere solo &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, trattino basso (_), trattino (-), punto (.), spazio ( ) e chiocciola (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Connessione non riuscita. Riprovare.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Nome utente o password non validi. Riprovare.</translation>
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
        <translation>Nessuna registrazione trovata.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacciamento</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Mantieni dimensioni originali</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Impossibile convertire il file in formato AVI.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>L&apos;esportazione si è interrotta alle %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>L&apos;esportazione ha raggiunto il limite di dimensione. L&apos;intervallo è stato esportato fino a %1.</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>Telecamera:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Esporta in file AVI</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>In questa finestra sono visualizzati i registri eventi del sistema. Fare clic su &quot;Cancella tutto&quot; per eliminare tutti i registri.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notifica eventi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Visione live</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Configurazione di sistema</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Nascondi pannello di controllo</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Mostra pannello di controllo</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Canale singolo</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 canali</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 canali</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 canali</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 canali</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 canali</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 canali</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 canali</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Altra combinazione di canali</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Modalità sequenziale</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Impostazione modalità sequenziale</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Esporta in file AVI...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notifica eventi</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Schermi multipli</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Opzioni di visualizzazione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Avvia registrazione manuale</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Interrompi registrazione manuale</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Attiva microfono</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Disattiva microfono</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Scatta istantanea</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Fuoco vicino</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Fuoco lontano</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Attiva zoom digitale</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumenta zoom</translation>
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
        <translation>L&apos;ordine di visualizzazione è stato ripristinato.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Impossibile salvare le opzioni.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notifica eventi</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Avviso per tutti gli eventi di sorveglianza</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Avviso per errori e avvertenze del disco</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Ordine di visualizzazione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Ripristina l&apos;ordine di visualizzazione dei canali live.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Finestre video</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Evidenzia la finestra video quando si verifica un evento</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Mostra canali non autorizzati</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Mostra canali non configurati</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Protezione prestazioni</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Zoom digitale su un solo canale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Impostazioni di visualizzazione</translation>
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
        <translation>Annulla</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Non configurato</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Nessuna autorizzazione</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Telecamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>Il tempo di funzionamento del disco rigido %1 ha raggiunto il limite consigliato di %2 ore. Si consiglia di sostituire il disco rigido il prima possibile.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Registrazione precedente</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Riproduzione inversa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Registrazione successiva</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Attiva zoom digitale</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Attiva audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Scatta istantanea</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Cerca registrazioni per ora</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>secondi.</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Impostazione modalità sequenziale</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Nessuna autorizzazione</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Dimensione video non supportata</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Formato video non supportato</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Nome telecamera</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Tutte le telecamere</translation>
    </message>
</context>
</TS>
