// SPDX-License-Identifier: MIT
#pragma once

namespace zentorin::test {

// Signed by itself, for https://tls.test until 2126.
inline constexpr const char* kTestCertificate =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBkTCCATigAwIBAgIUIgIpSJSNsOa9a/sVL0XTw9Ot8gswCgYIKoZIzj0EAwIw\n"
    "EzERMA8GA1UEAwwIdGxzLnRlc3QwIBcNMjYxMTIyMDIxMjE5WhgPMjEyNjEwMjkw\n"
    "MjEyMTlaMBMxETAPBgNVBAMMCHRscy50ZXN0MFkwEwYHKoZIzj0CAQYIKoZIzj0D\n"
    "AQcDQgAEJBD6UJdbBv6HvvoueDu1tznZl2/iJZ4w3nKPSmoqkjWSUU+hgL+5s+40\n"
    "VOpqJQGyLkxJoyqdmBQdRa0uTovFoKNoMGYwHQYDVR0OBBYEFNTyONV6MKbKq5o4\n"
    "sDHRzVRrZYLWMB8GA1UdIwQYMBaAFNTyONV6MKbKq5o4sDHRzVRrZYLWMA8GA1Ud\n"
    "EwEB/wQFMAMBAf8wEwYDVR0RBAwwCoIIdGxzLnRlc3QwCgYIKoZIzj0EAwIDRwAw\n"
    "RAIgVii0KzU7SaSHDvZbDGpMNZHUZC5CREhiXNlFyjUEBHYCID+0loLWII7wGQHm\n"
    "1S/Mr9om6J85Dgj2MUwX8mcgxKRZ\n"
    "-----END CERTIFICATE-----\n";
inline constexpr const char* kTestKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgALFjtFIqsVdB1LX7\n"
    "VdpR+FiwJRwWY7eNg2Anx+4V53+hRANCAAQkEPpQl1sG/oe++i54O7W3OdmXb+Il\n"
    "njDeco9KaiqSNZJRT6GAv7mz7jRU6molAbIuTEmjKp2YFB1FrS5Oi8Wg\n"
    "-----END PRIVATE KEY-----\n";

}  // namespace zentorin::test
