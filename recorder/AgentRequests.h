#pragma once
// The hand-built requests of the status agent. Each returns the length of
// the request written to out, or 0 (out empty) when a value is not fit for a
// request line or header or the text does not fit.

enum class AgentRequest {
    InitInfo,        // get_init_info.cgi
    Model,           // param.cgi group=System
    StatusLine,      // z_status.cgi?user=
    ExtendedStatus,  // zstatusex.cgi
    Capabilities,    // zcapabilities.cgi
    Streams,         // getmultistreaminfo.cgi
    Rights,          // param.cgi group=User.Authentication
    Notify,          // notify.cgi
};

int formatAgentRequest(AgentRequest kind, const char* user, const char* host, unsigned port, const char* authData,
                       char* out, int size);
