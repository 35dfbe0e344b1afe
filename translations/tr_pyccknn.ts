<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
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
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Введите значение:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Введите значение:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP-адрес/порт</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Запомнить IP-адрес/порт</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Запомнить имя пользователя и пароль</translation>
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
        <translation>Возможна неисправность жёсткого диска.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Запись остановлена: хранилище заполнено.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Не удалось записать видеоданные на диск.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Показать все связанные события после закрытия этого окна.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Устранить чересстрочность</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Выбор потока</translation>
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
        <translation>Имя пользователя может содержать только &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, подчёркивание (_), дефис (-), точку (.), пробел ( ) и символ «собака» (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Не удалось подключиться. Повторите попытку.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Неверное имя пользователя или пароль. Повторите попытку.</translation>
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
        <translation>Записи не найдены.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Устранить чересстрочность</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Исходный размер</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Не удалось преобразовать файл в формат AVI.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Экспорт остановлен на %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Экспорт достиг ограничения размера. Диапазон экспортирован до %1.</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>Камера:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Экспорт в файл AVI</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>В этом окне показаны журналы событий системы. Нажмите «Очистить всё», чтобы удалить все записи журнала.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Уведомления о событиях</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Живое видео</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Настройки системы</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Скрыть панель управления</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Показать панель управления</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Один канал</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 канала</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 каналов</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 каналов</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 каналов</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 каналов</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 каналов</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 каналов</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Другая раскладка каналов</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Режим обхода</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Настройка режима обхода</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Экспорт в файл AVI...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Уведомления о событиях</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Несколько мониторов</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Параметры просмотра</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Включить ручную запись</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Выключить ручную запись</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Включить микрофон</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Выключить микрофон</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Вверх влево</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Вверх вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Исходная позиция</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Вниз влево</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Вниз вправо</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Фокус ближе</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Фокус дальше</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Включить цифровой зум</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Пресет 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Пресет 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Пресет 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Пресет 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Пресет 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Пресет 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Пресет 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Пресет 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Пресет 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Пресет 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>Порядок отображения сброшен.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Не удалось сохранить параметры.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Уведомления о событиях</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Оповещать обо всех событиях наблюдения</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Оповещать об ошибках и предупреждениях дисков</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Порядок отображения</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Сбросить порядок отображения каналов наблюдения.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Окна видео</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Выделять окно видео при срабатывании события</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Показывать каналы без доступа</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Показывать ненастроенные каналы</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Защита производительности</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Цифровой зум только для одного канала</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Настройки просмотра</translation>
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
        <translation>Отмена</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Не настроен</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Нет доступа</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Камера %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>Время работы жёсткого диска %1 достигло рекомендуемого предела в %2 ч. Рекомендуется как можно скорее заменить жёсткий диск.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущая запись</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Обратное воспроизведение</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующая запись</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Включить цифровой зум</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Отдалить</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Приблизить</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Сделать снимок</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Поиск записей по времени</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Интервал:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>сек.</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Настройка режима обхода</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Не настроен</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Нет доступа</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Размер видео не поддерживается</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Формат видео не поддерживается</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Имя камеры</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Все камеры</translation>
    </message>
</context>
</TS>
