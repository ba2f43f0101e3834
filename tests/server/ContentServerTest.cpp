// The content server's doors: what it keeps of a request's body, and how long it waits for a client.

#include <gmock/gmock.h>

#include <fstream>

#include "tests/harness/StageTest.h"
#include "tests/harness/game/SandboxServer.h"
#include "tests/server/Line.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

/// The most that the process has held in memory so far.
long peakKilobytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return 0;
}

int portOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

/// The status of the answer, 0 for none.
int statusOf(const std::optional<std::string>& answer) {
  return answer && answer->starts_with("HTTP/1.1 ") ? std::stoi(answer->substr(9, 3)) : 0;
}

std::string formHead(const std::string& path, std::size_t length) {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
         "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

class ContentServer : public StageTest {
protected:
  /// Sends it all unless the server closes the connection first, then waits for the answer. The request does not end
  /// the connection's writing, as a client that waits for the answer does not.
  std::optional<std::string> send(const std::string& request) const {
    const Line line(port);
    for (std::size_t written = 0, count = 1; written < request.size() && count > 0; written += count)
      count = line.write(request.substr(written, 1 << 20));
    return line.answerWithin(5s);
  }

  SandboxServer server{kStartTime};
  const int port = portOf(server.contentUrl());
};

TEST_F(ContentServer, AFormOfTheLongestLengthIsServedAndALongerBodyIsRefusedUnkept) {
  const std::string question = "func=1&zone_id=2&server_id=1&player_id=100001&padding=";
  const std::string longest = question + std::string(1023 - question.size(), 'a');
  const std::optional<std::string> served = send(formHead("/questions", longest.size()) + longest);
  EXPECT_EQ(statusOf(served), 200);
  EXPECT_THAT(served.value_or(""), HasSubstr(R"("ret":0)")) << "the form's fields were read";
  EXPECT_EQ(statusOf(send(formHead("/questions", longest.size() + 1) + longest + "a")), 413);

  const long before = peakKilobytes(server.process());
  const std::string huge(64 << 20, 'a');
  const std::string chunked = "4000000\r\n" + huge + "\r\n0\r\n\r\n";
  const struct {
    const char* start;
    const char* framing;
    const std::string& body;
    int status;
  } requests[] = {
      {"POST /questions", "Content-Length: 67108864\r\n", huge, 413},
      {"POST /questions", "Transfer-Encoding: chunked\r\n", chunked, 413},
      {"POST /questions", "", huge, 413},
      {"POST /pay", "Content-Length: 67108864\r\n", huge, 413},
      {"POST /pay", "Transfer-Encoding: chunked\r\n", chunked, 413},
      {"POST /pay", "", huge, 413},
      {"POST /cdn_path", "Transfer-Encoding: chunked\r\n", chunked, 404},
      {"PUT /questions", "Transfer-Encoding: chunked\r\n", chunked, 404},
  };
  for (const auto& [start, framing, body, status] : requests) {
    const std::string head = std::string(start) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\n" + framing;
    EXPECT_EQ(statusOf(send(head + "\r\n" + body)), status) << start << " with " << framing;
  }
  EXPECT_LT(peakKilobytes(server.process()) - before, 16 << 10) << "kilobytes more";
}

TEST_F(ContentServer, AClientThatStallsIsDroppedAfterTheTimeOut) {
  SandboxServer impatient(kStartTime, {"--http-time", "0.2"});
  const int impatientPort = portOf(impatient.contentUrl());
  const Line halfSent(impatientPort);
  halfSent.write(formHead("/questions", 100) + "func=1");
  const Line farTooLong(impatientPort);
  farTooLong.write(formHead("/pay", std::size_t{1} << 40) + std::string(1000, 'a'));

  EXPECT_TRUE(halfSent.answerWithin(1s).has_value());
  EXPECT_EQ(statusOf(farTooLong.answerWithin(1s)), 413);
}

TEST_F(ContentServer, AnAnswerLeftUnreadIsDroppedAfterTheTimeOut) {
  SandboxServer impatient(kStartTime, {"--http-time", "0.2"});
  const std::string file(32 << 20, 'p');
  impatient.content().write("update.zip", file);
  const Line reader(portOf(impatient.contentUrl()));
  reader.write("GET /update.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  std::this_thread::sleep_for(1s);
  const std::optional<std::string> answer = reader.answerWithin(5s);
  ASSERT_TRUE(answer.has_value());
  EXPECT_LT(answer->size(), file.size());
}

}  // namespace
