#pragma once
// The reply to one HttpRequest: the HTTP code (-1 when no reply came), whether the transfer
// succeeded, the body bytes and, after a failure, the error text.

#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class HttpRequest;

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }
    bool isSucceed() const { return _succeed; }
    long getResponseCode() const { return _responseCode; }
    const std::vector<char>& getResponseData() const { return _data; }
    const std::string& getErrorBuffer() const { return _error; }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _responseCode = code; }
    void setErrorBuffer(const std::string& error) { _error = error; }
    void setResponseData(std::vector<char> data) { _data.swap(data); }

private:
    HttpRequest* _request; // retained
    bool _succeed = false;
    long _responseCode = -1;
    std::vector<char> _data;
    std::string _error;
};

} // namespace engine
