<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Bildirim</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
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
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Değer girin:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Değer girin:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum Aç</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP Adresi/Port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>IP adresini/portu hatırla</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Kullanıcı adını ve parolayı hatırla</translation>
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
        <translation>Bir sabit diskte arıza olabilir.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Kayıt durduruldu: depolama alanı dolu.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Kayıt verileri diske yazılamadı.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Bu pencere kapatıldıktan sonra ilgili tüm olayları göster.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Taramasızlaştır</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>En boy oranını koru</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Orijinal boyutu koru</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Akış seç</translation>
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
        <translation>Kullanıcı adı yalnızca &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, alt çizgi (_), tire (-), nokta (.), boşluk ( ) ve at işareti (@) içerebilir.</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Bağlantı kurulamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Geçersiz kullanıcı adı veya parola. Lütfen tekrar deneyin.</translation>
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
        <translation>Kayıt dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>En boy oranını koru</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Taramasızlaştır</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Orijinal boyutu koru</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Sürüm:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Dosya AVI biçimine dönüştürülemedi.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Dışa aktarma %1 konumunda durdu.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Dışa aktarma boyut sınırına ulaştı. Aralık %1 zamanına kadar dışa aktarıldı.</translation>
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
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>AVI dosyasına dönüştür</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Uyarı sesi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Bu pencerede sistemin olay günlükleri gösterilir. Tüm günlükleri silmek için &quot;Tümünü Temizle&quot;ye tıklayın.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Olay Bildirimi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Tarih ve Saat</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Günlük</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Canlı izleme</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Kayıttan izleme</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Sistem yapılandırması</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Kontrol panelini gizle</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Kontrol panelini göster</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Tek kanal</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 kanal</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 kanal</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 kanal</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 kanal</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 kanal</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 kanal</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 kanal</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Diğer kanal düzeni</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Sıralı mod</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Sıralı mod ayarı</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>AVI dosyasına dönüştür...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Olay Bildirimi</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Çoklu ekran</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>İzleme seçenekleri</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Oturumu kapat</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Elle kaydı başlat</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Elle kaydı durdur</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi kapat</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Mikrofonu aç</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Mikrofonu kapat</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Anlık görüntü al</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Sol yukarı</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Sağ yukarı</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ev konumu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Sol aşağı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Sağ aşağı</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Yakın odak</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Uzak odak</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Dijital yakınlaştırmayı etkinleştir</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Ön ayar 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Ön ayar 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Ön ayar 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Ön ayar 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Ön ayar 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Ön ayar 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Ön ayar 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Ön ayar 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Ön ayar 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Ön ayar 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>Görüntüleme sırası sıfırlandı.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Seçenekler kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Olay Bildirimi</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Tüm gözetim olayları için uyarı</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Disk hataları ve uyarıları için uyarı</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Görüntüleme Sırası</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Canlı izleme kanallarının görüntüleme sırasını sıfırla.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Video Pencereleri</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Bir olay tetiklendiğinde video penceresini vurgula</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Yetkisiz kanalları göster</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Yapılandırılmamış kanalları göster</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Performans Koruması</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Dijital yakınlaştırma yalnızca tek kanalda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>İzleme ayarları</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox2</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Ayarlanmamış</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Yetki yok</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>%1 numaralı sabit diskin çalışma süresi önerilen %2 saatlik üst sınıra ulaştı. Sabit diski en kısa sürede değiştirmeniz önerilir.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ön ayarlar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki kayıt</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Geri oynat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki kayıt</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Dijital yakınlaştırmayı etkinleştir</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi kapat</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Anlık görüntü al</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Kayıtları zamana göre ara</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QSequentialSettingDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Geçiş aralığı:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>saniye.</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Sıralı mod ayarı</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Ayarlanmamış</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Yetki yok</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Video boyutu desteklenmiyor</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Video biçimi desteklenmiyor</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Kamera Adı</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Tüm kameralar</translation>
    </message>
</context>
</TS>
