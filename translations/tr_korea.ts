<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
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
        <translation>프레임</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>값 입력:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>값 입력:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP 주소/포트</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>IP 주소/포트 저장</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>사용자 이름 및 비밀번호 저장</translation>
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
        <translation>하드 디스크에 장애가 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>저장 공간이 가득 차서 녹화가 중지되었습니다.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>녹화 데이터를 디스크에 기록하지 못했습니다.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>이 대화 상자를 닫은 후 관련된 모든 이벤트를 표시합니다.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>디인터레이스</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>화면 비율 유지</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>원본 크기 유지</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>스트림 선택</translation>
    </message>
</context>
<context>
    <name>MainwinClass</name>
    <message>
        <source>day_</source>
        <translation>일</translation>
    </message>
</context>
<context>
    <name>MsgTable</name>
    <message>
        <source>The user name can only contain &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, underscore (_), dash (-), dot (.), space ( ), and at sign (@).</source>
        <translation>사용자 이름에는 &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, 밑줄(_), 대시(-), 마침표(.), 공백( ), 골뱅이(@)만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>연결하지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>PlaybackClass</name>
    <message>
        <source>day_</source>
        <translation>일</translation>
    </message>
    <message>
        <source>No recording files were found.</source>
        <translation>녹화 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>화면 비율 유지</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>디인터레이스</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>원본 크기 유지</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>파일을 AVI 형식으로 변환하지 못했습니다.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>내보내기가 %1에서 중지되었습니다.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>내보내기가 크기 제한에 도달했습니다. %1까지의 범위를 내보냈습니다.</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>종료:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>AVI 파일로 변환</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>경고음</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>이 대화 상자에는 시스템 이벤트 로그가 표시됩니다. 모든 로그를 삭제하려면 &quot;모두 지우기&quot;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>이벤트 알림</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>실시간 보기</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>제어판 숨기기</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>제어판 표시</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>1분할</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4분할</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6분할</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8분할</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9분할</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10분할</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12분할</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16분할</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>기타 채널 조합</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>순차 보기</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>순차 보기 설정</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>AVI 파일로 변환...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>이벤트 알림</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>다중 디스플레이</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>모니터 옵션</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>수동 녹화 시작</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>수동 녹화 중지</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>마이크 켜기</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>마이크 끄기</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>스냅샷 찍기</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>초점 가까이</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>초점 멀리</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>디지털 줌 사용</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>프리셋 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>프리셋 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>프리셋 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>프리셋 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>프리셋 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>프리셋 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>프리셋 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>프리셋 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>프리셋 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>프리셋 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>표시 순서가 초기화되었습니다.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>옵션을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>이벤트 알림</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>모든 감시 이벤트 알림 사용</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>디스크 오류 및 경고 알림 사용</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>표시 순서</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>모니터링 채널의 표시 순서를 초기화합니다.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>비디오 창</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>이벤트 발생 시 비디오 창 강조 표시</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>권한 없는 채널 표시</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>설정되지 않은 채널 표시</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>성능 보호</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>한 채널에서만 디지털 줌 사용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>모니터 설정</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox2</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. 설정 없음</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. 권한 없음</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>카메라 %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>HDD %1의 사용 시간이 권장 한도인 %2시간에 도달했습니다. 가능한 한 빨리 하드 디스크를 교체하십시오.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>종료:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전 녹화</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>역재생</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음 녹화</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>디지털 줌 사용</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>스냅샷 찍기</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>시간으로 녹화 검색</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QSequentialSettingDialogClass</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>전환 간격:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>순차 보기 설정</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>설정 없음</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>권한 없음</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>지원되지 않는 비디오 크기입니다</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>지원되지 않는 비디오 형식입니다</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>카메라 이름</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>모든 카메라</translation>
    </message>
</context>
</TS>
