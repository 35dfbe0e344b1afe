#pragma once
// Process-wide session state shared by every module: the logged-in recorder
// and credentials, the per-channel rights arrays, the window and service
// singletons, the recorder's identity texts, the screen mode and the export
// globals. Text buffers always hold a terminated text.

#include <QMutex>
#include <QStringList>
#include <atomic>

class QApplication;
class QWidget;
class QCodecPool;
class AudioPlay;
class FramePwdInputKb;
class MainWin;
class PlaybackWin;
class HPanel;
class QEventSequenceNum;
class CAviFile;

// Login values.
extern char szNvrIpAddr[128];
extern std::atomic<int> szNvrPort;
extern char szLoginUser[128];
extern char szLoginPass[128];

// The login values read together for one request, never kept beyond it; the
// password is wiped when the copy goes.
struct RecorderLogin {
    RecorderLogin();
    ~RecorderLogin();
    RecorderLogin(const RecorderLogin&) = delete;
    RecorderLogin& operator=(const RecorderLogin&) = delete;

    char address[128];
    char user[128];
    char password[128];
    unsigned port;
};

extern QStringList g_qstrLangList;
extern bool bNoLogin;
extern bool bHasAdminUser;

// Per-channel rights, one byte per channel, 1 = allowed; calloc'ed by the
// status agent. Readers and the rebuilding agent hold rightsListLock().
extern unsigned char* monitor_auth_list;
extern unsigned char* playback_auth_list;
extern unsigned char* ptz_auth_list;
extern unsigned char* audio_auth_list;
QMutex& rightsListLock();
void freeRightsLists();  // frees all four under the lock

// Window and service singletons.
extern QApplication* gApp;
extern QCodecPool* codecPool;
extern AudioPlay* aplay;
extern QWidget* rootWidget;
extern FramePwdInputKb* loginWin;
extern MainWin* mainWin;
extern PlaybackWin* playbackWin;
extern HPanel* hPanel;
extern QEventSequenceNum* eventSeq;

// Screen mode: 0 live view, 1 playback.
extern std::atomic<int> nCurrentMode;
extern bool showDebugMode;
extern std::atomic<int> nCurrentDecordThread;

// Export globals.
extern CAviFile* m_pAviFile;
extern std::atomic<bool> convertAviVideoProcessStop;
extern std::atomic<bool> convertAviAudioProcessStop;

// Recorder identity, written by the status agent thread, read through the
// accessors below (guarded: the agent writes while the GUI reads).
void Set_Server_Name(const char* text);
void Set_System_Version(const char* text);
void Set_Build_Number(const char* text);
void Set_Model_Name(const char* text);
void Set_App_Version(const char* text);

// Each copies at most size - 1 characters and terminates; size <= 0 writes
// nothing. Each returns 0.
int Get_Server_Name(char* buffer, int size);
int Get_App_Version(char* buffer, int size);
int Get_Build_Number(char* buffer, int size);
int Get_System_Version(char* buffer, int size);
int Get_Model_Name(char* buffer, int size);
int Get_Web_Access_Port();

// "/tmp/" + szNvrIpAddr in a new char[256]; the caller deletes it with delete[].
char* get_nvr_rec_folder();
