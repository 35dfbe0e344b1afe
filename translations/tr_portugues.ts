<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Advertência</translation>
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
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Introduza um valor:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Introduza um valor:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>Endereço IP/Porta</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Memorizar endereço IP/porta</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Memorizar utilizador e palavra-passe</translation>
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
        <translation>Possível avaria de um disco rígido.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Gravação parada: armazenamento cheio.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Falha ao escrever os dados de gravação no disco.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Mostrar todos os eventos relacionados depois de fechar esta janela.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelaçar</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Manter tamanho original</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Selecionar fluxo</translation>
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
        <translation>O nome de utilizador só pode conter &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, sublinhado (_), hífen (-), ponto (.), espaço ( ) e arroba (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Falha na ligação. Tente novamente.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Nome de utilizador ou palavra-passe inválidos. Tente novamente.</translation>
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
        <translation>Não foram encontradas gravações.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelaçar</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Manter tamanho original</translation>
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
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Falha ao converter o ficheiro para o formato AVI.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>A exportação parou em %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>A exportação atingiu o seu limite de tamanho. O intervalo foi exportado até %1.</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>Câmara:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar para ficheiro AVI</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Som de alerta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Esta janela mostra os registos de eventos do sistema. Clique em &quot;Limpar tudo&quot; para eliminar todos os registos.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notificação de eventos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registo</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Em direto</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Configuração do sistema</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Ocultar painel de controlo</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Mostrar painel de controlo</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Canal único</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 canais</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 canais</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 canais</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 canais</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 canais</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 canais</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 canais</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Outra combinação de canais</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Modo sequencial</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Definição do modo sequencial</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Exportar para ficheiro AVI...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notificação de eventos</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Vários ecrãs</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Opções de visualização</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Iniciar gravação manual</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Parar gravação manual</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Ativar microfone</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Desativar microfone</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Capturar imagem</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Cima esquerda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Cima direita</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Posição inicial</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Baixo esquerda</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Baixo direita</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Foco próximo</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Foco distante</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Ativar zoom digital</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aproximar</translation>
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
        <translation>A ordem de visualização foi reposta.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Não foi possível guardar as opções.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Notificação de eventos</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Alerta para todos os eventos de vigilância</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Alerta para erros e avisos de disco</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Ordem de visualização</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Repor a ordem de visualização dos canais em direto.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Janelas de vídeo</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Realçar a janela de vídeo quando ocorre um evento</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Mostrar canais não autorizados</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Mostrar canais não configurados</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Proteção do desempenho</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Zoom digital num só canal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Definições de visualização</translation>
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
        <translation>Cancelar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertência</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Não configurado</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Sem permissão</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Câmara %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>O tempo de funcionamento do disco rígido %1 atingiu o limite recomendado de %2 horas. Recomenda-se substituir o disco rígido o mais rapidamente possível.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Gravação anterior</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Reprodução inversa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Gravação seguinte</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Ativar zoom digital</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Afastar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aproximar</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Capturar imagem</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Procurar gravações por hora</translation>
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
        <translation>OK</translation>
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
        <translation>Definição do modo sequencial</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Sem permissão</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Tamanho de vídeo não suportado</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Formato de vídeo não suportado</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Nome da câmara</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Todas as câmaras</translation>
    </message>
</context>
</TS>
