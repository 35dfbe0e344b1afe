<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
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
        <translation>Marco</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Introduzca un valor:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Introduzca un valor:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Acceder</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>Dirección IP/Puerto</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Recordar dirección IP/puerto</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Recordar usuario y contraseña</translation>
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
        <translation>Posible fallo de un disco duro.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Grabación detenida: almacenamiento lleno.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Error al escribir los datos de grabación en el disco.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Mostrar todos los eventos relacionados al cerrar este cuadro de diálogo.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelazar</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Mantener tamaño original</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Seleccionar flujo</translation>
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
        <translation>El nombre de usuario solo puede contener &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, guion bajo (_), guion (-), punto (.), espacio ( ) y arroba (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Error de conexión. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Usuario o contraseña no válidos. Inténtelo de nuevo.</translation>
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
        <translation>No se encontraron grabaciones.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelazar</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Mantener tamaño original</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>No se pudo convertir el archivo al formato AVI.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>La exportación se detuvo en %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>La exportación ha alcanzado su límite de tamaño. El intervalo se exportó hasta %1.</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar a archivo AVI</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Sonido de alerta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>En este cuadro de diálogo se muestran los registros de eventos del sistema. Haga clic en &quot;Borrar todo&quot; para eliminar todos los registros.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notificación de eventos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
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
        <translation>En directo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Ocultar panel de control</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Mostrar panel de control</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Un canal</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 canales</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 canales</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 canales</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 canales</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 canales</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 canales</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 canales</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Otra combinación de canales</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Modo secuencial</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Ajuste del modo secuencial</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Exportar a archivo AVI...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notificación de eventos</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Varias pantallas</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Opciones de visualización</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Iniciar grabación manual</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Detener grabación manual</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Activar micrófono</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Desactivar micrófono</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Capturar imagen</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Arriba izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Arriba derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Abajo izquierda</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Abajo derecha</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Enfoque cercano</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Enfoque lejano</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Activar zoom digital</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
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
        <translation>Se ha restablecido el orden de visualización.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>No se pudieron guardar las opciones.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notificación de eventos</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Alerta para todos los eventos de vigilancia</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Alerta para errores y avisos de disco</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Orden de visualización</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Restablecer el orden de visualización de los canales en directo.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Ventanas de vídeo</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Resaltar la ventana de vídeo cuando se produzca un evento</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Mostrar canales no autorizados</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Mostrar canales no configurados</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Protección del rendimiento</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Zoom digital en un solo canal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Ajustes de visualización</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox2</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Sin configurar</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Sin permiso</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>El tiempo de funcionamiento del disco duro %1 ha alcanzado el límite recomendado de %2 horas. Se recomienda sustituir el disco duro lo antes posible.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Grabación anterior</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Reproducción inversa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Grabación siguiente</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Activar zoom digital</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Capturar imagen</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Buscar grabaciones por hora</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QSequentialSettingDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>segundo(s).</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Ajuste del modo secuencial</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Sin configurar</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Sin permiso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Tamaño de vídeo no compatible</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Formato de vídeo no compatible</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Nombre de cámara</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
</context>
</TS>
