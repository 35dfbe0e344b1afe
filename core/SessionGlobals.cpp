/*
 * Defines the session state and the functions that copy, guard or release parts of it. The
 * identity texts are reached through setIdentity and getIdentity under one private mutex, while
 * the four rights arrays share a second mutex that is handed out for their users to hold. The
 * port, the screen mode and the export stop flags are atomics and need neither.
 */
#include "core/SessionGlobals.h"

#include "core/BoundedText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

char szNvrIpAddr[128];
std::atomic<int> szNvrPort{0};
char szLoginUser[128];
char szLoginPass[128];

QStringList g_qstrLangList;
bool bNoLogin = false;
bool bHasAdminUser = false;

unsigned char* monitor_auth_list = nullptr;
unsigned char* playback_auth_list = nullptr;
unsigned char* ptz_auth_list = nullptr;
unsigned char* audio_auth_list = nullptr;

QApplication* gApp = nullptr;
QCodecPool* codecPool = nullptr;
AudioPlay* aplay = nullptr;
QWidget* rootWidget = nullptr;
FramePwdInputKb* loginWin = nullptr;
MainWin* mainWin = nullptr;
PlaybackWin* playbackWin = nullptr;
HPanel* hPanel = nullptr;
QEventSequenceNum* eventSeq = nullptr;

std::atomic<int> nCurrentMode{0};
bool showDebugMode = false;
std::atomic<int> nCurrentDecordThread{1};

CAviFile* m_pAviFile = nullptr;
std::atomic<bool> convertAviVideoProcessStop{false};
std::atomic<bool> convertAviAudioProcessStop{false};

namespace {

QMutex& identityLock()
{
    static QMutex lock;
    return lock;
}

char szServerName[64];
char szSystemVersion[64];
char szBuildNumber[32];
char szModel[32];
char szAppVersion[64];

// Taking the array by reference gives N its real size, 32 for szModel, so no setter has to pass a
// length that could drift from the declaration.
template <size_t N>
void setIdentity(char (&global)[N], const char* text)
{
    QMutexLocker guard(&identityLock());
    // Clears the whole buffer first, so a shorter text leaves no tail of the longer one before it.
    memset(global, 0, N);
    copyBounded(global, static_cast<int>(N), text);
}

template <size_t N>
int getIdentity(const char (&global)[N], char* buffer, int size)
{
    // The buffer is left untouched here, and the result is 0 as on success, so a caller cannot
    // tell the two apart by it.
    if (buffer == nullptr || size <= 0)
        return 0;
    QMutexLocker guard(&identityLock());
    copyBounded(buffer, size, global);
    return 0;
}

}

RecorderLogin::RecorderLogin() : port(static_cast<unsigned>(szNvrPort.load()))
{
    // The members are arrays, so sizeof gives 128, the size of the globals they are copied from.
    copyBounded(address, sizeof address, szNvrIpAddr);
    copyBounded(user, sizeof user, szLoginUser);
    copyBounded(password, sizeof password, szLoginPass);
}

RecorderLogin::~RecorderLogin() { memset(password, 0, sizeof password); }

QMutex& rightsListLock()
{
    static QMutex lock;
    return lock;
}

// The caller must not already hold rightsListLock(): the mutex is not recursive, and locking it
// again would deadlock.
void freeRightsLists()
{
    QMutexLocker guard(&rightsListLock());
    for (unsigned char** list : {&monitor_auth_list, &playback_auth_list, &ptz_auth_list, &audio_auth_list}) {
        // free matches the calloc of these arrays and accepts null, so a second call does no harm.
        // Each pointer is nulled before the lock is released, so a reader that takes the lock next
        // finds null rather than freed memory.
        free(*list);
        *list = nullptr;
    }
}

void Set_Server_Name(const char* text) { setIdentity(szServerName, text); }
void Set_System_Version(const char* text) { setIdentity(szSystemVersion, text); }
void Set_Build_Number(const char* text) { setIdentity(szBuildNumber, text); }
void Set_Model_Name(const char* text) { setIdentity(szModel, text); }
void Set_App_Version(const char* text) { setIdentity(szAppVersion, text); }

int Get_Server_Name(char* buffer, int size) { return getIdentity(szServerName, buffer, size); }
int Get_App_Version(char* buffer, int size) { return getIdentity(szAppVersion, buffer, size); }
int Get_Build_Number(char* buffer, int size) { return getIdentity(szBuildNumber, buffer, size); }
int Get_System_Version(char* buffer, int size) { return getIdentity(szSystemVersion, buffer, size); }
int Get_Model_Name(char* buffer, int size) { return getIdentity(szModel, buffer, size); }
int Get_Web_Access_Port() { return szNvrPort.load(); }

char* get_nvr_rec_folder()
{
    // The longest text is 5 characters of "/tmp/", 127 of address and the NUL, 133 bytes in all,
    // so it fits in 256. Only the path is made, not the folder.
    char* folder = new char[256];
    memset(folder, 0, 256);
    snprintf(folder, 256, "/tmp/%s", szNvrIpAddr);
    return folder;
}
