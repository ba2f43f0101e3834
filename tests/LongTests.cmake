# The longest tests, with their seconds in an optimised build. On a fresh build, with no times of its own yet, ctest starts
# them first, so that none of them is left running alone at the end. A name that is no longer a test is ignored, so a
# parameterised test is named as ctest lists it, with the value that it prints after the name.
foreach(entry IN ITEMS
    Chat.LinesCrossTheTownForAnHourWithoutStopping=25
    HostileClient.EveryHandlerHearsAPlayerWithAGuildAndALand=23
    "MonkeyReach.APlayerWhoPlaysAtRandomComesToTheFamiliesOfScreens/Veteran  # GetParam() = Veteran=20"
    GeneratedBattles.AreTheSameOnArm=16
    "MonkeyReach.APlayerWhoPlaysAtRandomComesToTheFamiliesOfScreens/NewRole  # GetParam() = NewRole=12"
    GeneratedBattles.EveryWinIsAcceptedWithTheSameEnd=10
    "MonkeyReach.APlayerWhoPlaysAtRandomComesToTheFamiliesOfScreens/Newcomer  # GetParam() = Newcomer=10"
    Stages.AChapterIsPlayedToItsStarBox=6
    AreaMap.AFreeLandIsOccupiedFromItsPopupAndHarvestedFromTheOwnLands=6
    ScriptHost.ACallThatRunsPastItsTimeOrMemoryIsStoppedEvenInsideItsOwnPcall=5
    Lottery.EachSideDrawsOneOrTenForItsPrice=4
    Town.ShowsThePlayerOnEveryScreen=4
    Downloader.AStalledDownloadFailsAsTheNetworksFault=4
    Tower.ARunIsFoughtCollectedResetAndMoppedUp=4
    GeneratedBattles.RunCleanlyAndWriteEveryKindOfEvent=3)
  string(REGEX MATCH "^(.*)=([0-9]+)$" entry "${entry}")
  set_tests_properties("${CMAKE_MATCH_1}" PROPERTIES COST ${CMAKE_MATCH_2})
endforeach()
