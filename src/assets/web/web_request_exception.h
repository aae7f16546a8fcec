/*
 * Defines the exception that web streams fail with, pairing a readable message with the status,
 * address and cause code that retry decisions are based on.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace varnex {

// Declared only, so that catching the exception does not pull in the HTTP engine header.
struct HttpResult;

// A web request that failed, with what is known about it.
class WebRequestException : public std::runtime_error {
 public:
  static constexpr int WEB_REQUEST_ERROR_ETC = 0;
  static constexpr int WEB_REQUEST_ERROR_NULL_ASSETBUNDLE = 1;
  static constexpr int WEB_REQUEST_ERROR_UNABLE_TO_WRITE_DATA = 2;
  static constexpr int WEB_REQUEST_ERROR_RECEIVED_NO_DATA = 3;
  static constexpr int WEB_REQUEST_ERROR_SERVER_ERROR = 4;
  static constexpr int WEB_REQUEST_ERROR_CANNOT_RESOLVE_HOST = 5;

  WebRequestException(const HttpResult& request, const std::string& message, int errorCode);

  bool IsHttpError() const { return m_isHttpError; }
  // Goes by the error text alone, so it can be true together with IsHttpError().
  bool IsNetworkError() const { return !m_errorMessage.empty(); }
  const std::string& ErrorMessage() const { return m_errorMessage; }
  int64_t HttpResponseCode() const { return m_httpResponseCode; }
  const std::string& Url() const { return m_url; }
  int ErrorCode() const { return m_errorCode; }

 private:
  bool m_isHttpError;
  std::string m_errorMessage;
  int64_t m_httpResponseCode;
  std::string m_url;
  int m_errorCode;
};

}  // namespace varnex
