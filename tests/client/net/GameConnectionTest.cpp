/*
 * Exercises the game connection with real sockets: how a byte stream becomes frames, when a frame
 * is dealt, and what happens on partial writes, silence, loss and exit. The server side writes raw
 * bytes or whole frames; dealt steps the client and returns what its scene received, while
 * server.receive returns the requests that arrived. Reading is tied to frames, so the place of a
 * write relative to a frame is often the very thing under test. Failures surface as dialogs, and
 * the button a test answers with decides whether the client tries again or quits. The last tests
 * use the socket class on its own or a separate client process.
 */
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

#include "data/Language.h"
#include "engine/scene/Actions.h"
#include "net/msg/player.pb.h"
#include "shell/Launch.h"
#include "tests/client/shell/ShellTest.h"

using namespace game_cmd;
using testing::IsEmpty;

namespace {

// Repeats the values 0 to 250. As 251 doesn't divide the usual buffer sizes, a block that is lost
// or put in the wrong place changes the bytes: index 256 holds 5, not 0.
std::string pattern(int length) {
  std::string bytes(length, '\0');
  for (int i = 0; i < length; ++i) bytes[i] = static_cast<char>(i % 251);
  return bytes;
}

class GameConnection : public ShellTest {
protected:
  GameConnection() { connect(); }

  /// Sends a waited request that is too large for the socket, and returns its body.
  std::string overfillSocket() {
    const auto setBuffer = [&](int bytes) {
      ::setsockopt(server.clientDescriptor(), SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes);
    };
    pro_player::CQueryPayOrder request;
    request.set_order_id(std::string(150'000, 'x') + "end");
    // A send buffer this small can't take the 150 KB request, so part of it stays behind in the
    // client.
    setBuffer(4096);
    GAME_SEND(CQueryPayOrder, &request, true);
    // Makes room again, so that a later attempt can finish the rest.
    setBuffer(200'000);
    return request.SerializeAsString();
  }
};

TEST_F(GameConnection, AssemblesFramesSplitAtEveryByte) {
  // Covers a body, an empty body, and a command number that need not be known to the client for it
  // to be passed on.
  const Frames frames{{SFinal, pattern(5)}, {SMailList}, {999'999, pattern(2)}};
  std::string stream;
  for (const Peer::Frame& each : frames) stream += Peer::frame(each.command, each.body);

  // Tries each cut that leaves at least one byte on both sides, with a frame in between, so the
  // client has to resume from any point in a header or body.
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    server.write(stream.substr(0, cut));
    frame();
    server.write(stream.substr(cut));
    ASSERT_EQ(dealt(), frames) << "cut at " << cut;
  }
  for (const char& byte : stream) {
    server.write({&byte, 1});
    frame();
  }
  EXPECT_EQ(dealt(), frames);
}

TEST_F(GameConnection, DispatchesAWholeBurstInOneFrame) {
  Frames frames;
  std::string stream;
  // Some 80 KB, more than the reader takes from the socket at once, so that some frame straddles two of its reads.
  for (int length = 0; length < 400; ++length) {
    frames.push_back({SFinal, pattern(length)});
    stream += Peer::frame(SFinal, pattern(length));
  }
  server.write(stream);
  // All 400 frames must come out of a single call, so the client can't stop after one read or one
  // message.
  EXPECT_EQ(dealt(), frames);
}

// What a frame does must not hang on how fast the server answers: an answer that comes while the frame deals, to a request
// that a handler sent, say, waits for the next frame, whole or cut, as it would had the server been slower.
TEST_F(GameConnection, WhatComesWhileAFrameDealsWaitsForTheNextFrame) {
  const std::string answer = Peer::frame(SMailList, "answer");
  // The answer comes either whole or with only its first three bytes inside the dealing frame. In
  // the first case the later write of the rest is empty.
  for (const std::size_t cut : {answer.size(), std::size_t{3}}) {
    bool hasAnswered = false;
    whenDealt = [&] {
      // The hook runs for both frames dealt, and the exchange makes only the first run answer.
      if (!std::exchange(hasAnswered, true)) server.write(answer.substr(0, cut));
    };
    server.write(Peer::frame(SFinal, "first") + Peer::frame(SFinal, "second"));
    EXPECT_EQ(dealt(), (Frames{{SFinal, "first"}, {SFinal, "second"}})) << cut;
    server.write(answer.substr(cut));
    EXPECT_EQ(dealt(), (Frames{{SMailList, "answer"}})) << cut;
  }
}

// So must the answer to a request that the frame itself sent before its round, as an action ended, say, however soon the
// server gave it; the answer to one sent before the frame began is that frame's.
TEST_F(GameConnection, AnAnswerToARequestOfTheFrameItselfWaitsForTheNextFrame) {
  const auto askAndAnswerAtOnce = [&] {
    GAME_SEND(CMailList, nullptr, false);
    server.write(Peer::frame(SMailList, "answer"));
  };
  // The action runs within the next frame, before that frame reads from the socket, so question
  // and answer both fall inside it.
  scene()->runAction(engine::act::call(askAndAnswerAtOnce));
  EXPECT_THAT(dealt(), IsEmpty());
  EXPECT_EQ(dealt(), (Frames{{SMailList, "answer"}}));

  // Called outside a frame this time, so the answer is already there when the next one begins and
  // belongs to it.
  askAndAnswerAtOnce();
  EXPECT_EQ(dealt(), (Frames{{SMailList, "answer"}}));
}

TEST_F(GameConnection, TakesBodiesUpToTheLimitAndSkipsALongerOneWhole) {
  // The last length is the longest body accepted; one byte more, as sent below, is skipped.
  for (const int length : {1024, 1025, 51'199}) {
    server.write(Peer::frame(SFinal, pattern(length)));
    EXPECT_EQ(dealt(), (Frames{{SFinal, pattern(length)}})) << length;
  }
  // Read as headers, these zeros would be thousands of empty frames.
  server.write(Peer::header(SFinal, 51'200) + std::string(30'000, '\0'));
  frame();
  // 30,000 and 21,200 zeros make up the announced 51,200, so the skip spans two frames and must
  // stop exactly where the next header starts.
  server.write(std::string(21'200, '\0') + Peer::frame(SMailList, "next"));
  EXPECT_EQ(dealt(), (Frames{{SMailList, "next"}}));
  EXPECT_EQ(timesLogged("msg length err!"), 1);
  EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(GameConnection, ANegativeLengthIsALostConnection) {
  // With a negative length there is no telling where the next frame starts, so the valid one
  // behind it is dropped as well.
  server.write(Peer::header(SFinal, -1) + Peer::frame(SMailList, ""));
  EXPECT_THAT(dealt(), IsEmpty());
  EXPECT_FALSE(pool().isConnected());
  EXPECT_EQ(dialogs(), saying("net_err_reconnect"));
}

TEST_F(GameConnection, AFrameCutOffByALossDoesNotSpillIntoTheNextConnection) {
  const std::string whole = Peer::frame(SFinal, "body");
  // Leaves three kinds of leftover: two frames cut short at different points, and an overlong one
  // whose bytes are still to be skipped. None may swallow the first frame of the new connection.
  for (const std::string& start : {whole.substr(0, 3), whole.substr(0, 10), Peer::header(SFinal, 60'000)}) {
    server.write(start);
    server.hangUp();
    frame(5);
    ASSERT_EQ(dialogs(), saying("net_err_reconnect"));
    answer("Button_sure");
    ASSERT_TRUE(server.accept());
    server.write(Peer::frame(SMailList, "fresh"));
    EXPECT_EQ(dealt(), (Frames{{SMailList, "fresh"}}));
  }
}

TEST_F(GameConnection, AHandlerMayCloseOrReplaceTheConnection) {
  // The handler replaces the connection while a second frame from the old one is waiting. That
  // frame must be dropped, not dealt as if it came from the new one.
  whenDealt = [&] { connect(); };
  server.write(Peer::frame(SFinal, "kept") + Peer::frame(SMailList, "dropped"));
  EXPECT_EQ(dealt(), (Frames{{SFinal, "kept"}}));

  // Closing on purpose also drops what is waiting but, unlike a loss, brings no offer to
  // reconnect.
  whenDealt = [] { pool().close(); };
  server.write(Peer::frame(SFinal, "last") + Peer::frame(SMailList, "dropped"));
  frame(3);
  EXPECT_EQ(dealt(), (Frames{{SFinal, "last"}}));
  EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(GameConnection, FramesRequestsAndDropsThemWhenDisconnected) {
  pro_player::CQueryPayOrder request;
  GAME_SEND(CQueryPayOrder, &request, false);  // Without its required field.
  request.set_order_id("A1");
  GAME_SEND(CQueryPayOrder, &request, false);
  GAME_SEND(CMailList, nullptr, false);
  pool().sendMsgData(70'000, "a\0b", 3, false);
  // The commands stand here as plain numbers, which pins the values on the wire. The incomplete
  // request goes out as well, with an empty body.
  EXPECT_EQ(server.receive(), (Frames{{127}, {127, "\n\2A1"}, {1201}, {70'000, {"a\0b", 3}}}));
  passSeconds(60);

  pool().close();
  // Though marked as waited, a request that can't be sent must not raise a spinner, since no reply
  // would ever lower it.
  GAME_SEND(CMailList, nullptr, true);
  EXPECT_EQ(timesLogged("not connected"), 1);
  EXPECT_FALSE(isSpinning());
  EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(GameConnection, APartialWriteIsFinishedInOrderAndThenAwaitsItsReply) {
  const std::string body = overfillSocket();
  EXPECT_THAT(server.receive(), IsEmpty());
  // Sent behind the unfinished request, it must not overtake or split it.
  GAME_SEND(CMailList, nullptr, false);
  // The wait for a reply can't begin before the request is out, so even after sixty seconds the
  // one dialog is about sending.
  passSeconds(60);
  EXPECT_THAT(server.receive(), IsEmpty());
  EXPECT_TRUE(isSpinning());
  ASSERT_EQ(dialogs(), saying("msg_send_err"));
  advance(kSettleSeconds);
  shot("connection-send-again");

  answer("Button_sure");
  // Compared inside EXPECT_TRUE, so that a failure doesn't print a body of 150 KB.
  EXPECT_TRUE(server.receive() == (Frames{{CQueryPayOrder, body}, {CMailList}}));
  EXPECT_THAT(dialogs(), IsEmpty());
  // The thirty seconds count from the completed write, so the timeout is due only now.
  passSeconds(31);
  EXPECT_EQ(dialogs(), saying("timeout_err"));
}

TEST_F(GameConnection, TheRestOfAPartialWriteIsNotSentOnANewConnection) {
  overfillSocket();
  connect();
  // The dialog belongs to the old connection. Agreeing to send again must not put the tail of that
  // request on the new one, where it would be read as a header.
  answer("Button_sure");
  GAME_SEND(CMailList, nullptr, false);
  EXPECT_EQ(server.receive(), Frames{{CMailList}});
}

TEST_F(GameConnection, WritingToADeadPeerRaisesNoSignal) {
  ::shutdown(server.clientDescriptor(), SHUT_WR);
  // With the sending side shut down, this write fails with a broken pipe. By default that also
  // raises a signal which would end the whole test process.
  GAME_SEND(CMailList, nullptr, false);
  EXPECT_EQ(dialogs(), saying("msg_send_err"));
  answer("Button_sure");
  EXPECT_THAT(dialogs(), testing::Contains(lang("can_not_connect")));
  EXPECT_EQ(timesQuit(), 0);
  answer("Button_sure_0");
  EXPECT_EQ(timesQuit(), 1);
}

TEST_F(GameConnection, DecliningToResendOrToReconnectQuits) {
  overfillSocket();
  answer("Button_cancel");
  EXPECT_EQ(timesQuit(), 1);
  server.hangUp();
  answer("Button_cancel");
  // The count goes from one to two because quitting is only recorded here, so the test can go on
  // after the first time.
  EXPECT_EQ(timesQuit(), 2);
}

TEST_F(GameConnection, TimesOutAfterThirtySecondsAndNeverResends) {
  GAME_SEND(CMailList, nullptr, true);
  for (int round = 0; round < 2; ++round) {
    // Thirty seconds are still within the limit and the thirty-first ends the wait. The further
    // sixty add no second dialog while one is open.
    passSeconds(30);
    EXPECT_TRUE(isSpinning());
    EXPECT_THAT(dialogs(), IsEmpty());
    passSeconds(1);
    EXPECT_FALSE(isSpinning());
    passSeconds(60);
    ASSERT_EQ(dialogs(), saying("timeout_err"));
    // Answering starts a new wait without sending again, which the single request found after both
    // rounds confirms.
    answer("Button_sure_0");
  }
  EXPECT_EQ(server.receive(), Frames{{CMailList}});

  passSeconds(31);
  // Arrives while the dialog is open, so dismissing it must not raise the spinner for a reply
  // already received.
  server.send(SMailList);
  answer("Button_sure_0");
  passSeconds(60);
  EXPECT_FALSE(isSpinning()) << "the reply came while the dialog was open";
  EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(GameConnection, ALossTakesDownTheSpinnerOfEveryRequestButNoOther) {
  WaitingLayer::show();
  // Three waited requests on top of one spinner shown by hand. The loss must remove exactly those
  // three, so a single hide is then enough.
  for (int request = 0; request < 3; ++request) GAME_SEND(CMailList, nullptr, true);
  server.hangUp();
  passSeconds(60);
  EXPECT_EQ(dialogs(), saying("net_err_reconnect"));
  EXPECT_TRUE(isSpinning());
  WaitingLayer::hide();
  EXPECT_FALSE(isSpinning());
}

TEST_F(GameConnection, SaysGoodbyeWhenTheApplicationEnds) {
  endApplication();
  EXPECT_EQ(server.receive(), Frames{{CClientOffline}});
}

TEST_F(GameConnection, SaysGoodbyeWhenTheProcessExits) {
  const std::string port = std::to_string(server.port());
  // The spawn call takes an array of non-const pointers ended by null. The port string must
  // outlive the call, as the array only points into it.
  std::array<char*, 3> arguments{const_cast<char*>(TESSAN_ENDING_CLIENT), const_cast<char*>(port.c_str()), nullptr};
  pid_t client = 0;
  ASSERT_EQ(::posix_spawn(&client, arguments[0], nullptr, nullptr, arguments.data(), environ), 0);
  ASSERT_TRUE(server.accept());
  int status = 0;
  // Waits for the process to end before reading, so the goodbye must have been sent by the time it
  // exited.
  ASSERT_EQ(::waitpid(client, &status, 0), client);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "status " << status;
  EXPECT_EQ(server.receive(), Frames{{CClientOffline}});
}

using Socket = ShellTest;

TEST_F(Socket, AFailedConnectFailsWhateverTheErrorNumberWas) {
  server.stopListening();
  CSocket socket;
  for (const char* host : {"127.0.0.1", ""}) {
    // Plants an old error that could pass for a connection still in progress. The result must come
    // from the attempt itself, for a refused address and an empty one alike.
    errno = EAGAIN;
    EXPECT_FALSE(socket.connect(host, server.port())) << host;
    EXPECT_FALSE(socket.check());
    EXPECT_EQ(socket.write("x"), -1);
  }
}

TEST_F(Socket, ConnectingAgainClosesTheOldDescriptor) {
  CSocket socket;
  ASSERT_TRUE(socket.connect("localhost", server.port()) && server.accept());
  EXPECT_TRUE(socket.check());
  // The server need not accept this one, as the system completes the connection while it waits in
  // the queue. The check below concerns the first connection, which must have been closed.
  ASSERT_TRUE(socket.connect("localhost", server.port()));
  EXPECT_TRUE(server.isAbandoned());
}

}  // namespace
