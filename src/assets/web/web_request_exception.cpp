/*
 * Copies the details out of the result when thrown, so that handlers can read them after the
 * request is gone.
 */
#include "assets/web/web_request_exception.h"

#include "engine/io/http_request.h"

namespace varnex {

WebRequestException::WebRequestException(const HttpResult& request, const std::string& message,
                                         int errorCode)
    : std::runtime_error(message),
      m_isHttpError(request.IsHttpError()),
      m_errorMessage(request.error),
      m_httpResponseCode(request.status),
      m_url(request.url),
      m_errorCode(errorCode) {}

}  // namespace varnex
