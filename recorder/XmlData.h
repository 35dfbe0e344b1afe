#pragma once
// Value look-up in the recorder's XML-like replies: plain text searches for
// "<name>" tags, no parser. Every output is bounded and terminated.

// Offset of "<name>" within the first length bytes of buffer, -1 when absent.
int xmldata_get_session_position(const char* buffer, int length, const char* name);

// Copies the text after the field's tag (up to the next '<', at most 63
// characters) into out, searching from section1's tag and then section2's
// (either may be null); out keeps defaultValue when anything is missing or
// the value is empty. Returns the length of out.
int xmldata_get_string(const char* buffer, const char* defaultValue, const char* section1, const char* section2,
                       const char* field, char* out, int outSize);
// As xmldata_get_string with a value limit of maxValue characters.
int xmldata_get_text(const char* buffer, const char* defaultValue, const char* section1, const char* section2,
                     const char* field, char* out, int outSize, int maxValue);
int xmldata_get_int(const char* buffer, int defaultValue, const char* section1, const char* section2,
                    const char* field);
bool xmldata_get_bool(const char* buffer, bool defaultValue, const char* section1, const char* section2,
                      const char* field);

// Copies the text from "<chN>" through "</chN>" of body into out (at most
// outSize - 1 characters). False when a tag is missing or the opening tag is
// the body's first byte.
bool xmldata_get_channel_section(const char* body, int channel, char* out, int outSize);
